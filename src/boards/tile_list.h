#pragma once
// The tiles that a search step may use: their indexes in list order, with constant-time
// membership, since every candidate tile is tested against the list.
#include <cstdint>
#include <vector>

class TileList {
public:
    TileList(std::vector<std::int32_t> indexes, std::int32_t tileCount)
        : indexes_(std::move(indexes)), members_(static_cast<size_t>(tileCount), false) {
        for (const std::int32_t index : indexes_) {
            members_[static_cast<size_t>(index)] = true;
        }
    }

    const std::vector<std::int32_t>& Indexes() const { return indexes_; }
    bool Contains(std::int32_t index) const { return members_[static_cast<size_t>(index)]; }

private:
    std::vector<std::int32_t> indexes_;
    std::vector<bool> members_;
};
