#pragma once
// A set of tile indexes as a fixed-width bitset. The search builds, tests and combines tile sets
// at every step, so a set costs a few machine words and never an allocation. Iteration is always
// in ascending index order, which is the order in which the search lists its candidate tiles.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>

template <std::size_t Words>
class TileSet {
public:
    static constexpr std::int32_t kCapacity = static_cast<std::int32_t>(Words * 64);

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::int32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::int32_t*;
        using reference = std::int32_t;

        Iterator() = default;
        Iterator(const TileSet* set, std::size_t word) : set_(set), word_(word) { Settle(); }
        std::int32_t operator*() const {
            return static_cast<std::int32_t>(word_ * 64) + std::countr_zero(bits_);
        }
        Iterator& operator++() {
            bits_ &= bits_ - 1;
            if (bits_ == 0) {
                ++word_;
                Settle();
            }
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        // Iterators of one set: the word and the bits left in it tell the position.
        bool operator==(const Iterator& other) const {
            return word_ == other.word_ && bits_ == other.bits_;
        }

    private:
        // Moves to the first non-empty word at or after the current one.
        void Settle() {
            while (word_ < Words && (bits_ = set_->words_[word_]) == 0) {
                ++word_;
            }
        }

        const TileSet* set_ = nullptr;
        std::size_t word_ = Words;
        std::uint64_t bits_ = 0;
    };

    // The tiles 0 to count − 1.
    static TileSet FirstTiles(std::int32_t count) {
        TileSet set;
        for (std::int32_t tile = 0; tile < count; ++tile) {
            set.Insert(tile);
        }
        return set;
    }

    bool Contains(std::int32_t tile) const { return (words_[Word(tile)] >> Bit(tile)) & 1u; }
    void Insert(std::int32_t tile) { words_[Word(tile)] |= std::uint64_t{1} << Bit(tile); }
    void Erase(std::int32_t tile) { words_[Word(tile)] &= ~(std::uint64_t{1} << Bit(tile)); }

    bool Empty() const {
        for (const std::uint64_t word : words_) {
            if (word != 0) {
                return false;
            }
        }
        return true;
    }

    std::int32_t Count() const {
        std::int32_t count = 0;
        for (const std::uint64_t word : words_) {
            count += std::popcount(word);
        }
        return count;
    }

    // The lowest tile; −1 for the empty set.
    std::int32_t First() const {
        const Iterator first = begin();
        return first == end() ? -1 : *first;
    }

    // The tile at position n (from 0) in ascending order; n must be below Count().
    std::int32_t Nth(std::int32_t n) const {
        for (std::size_t w = 0; w < Words; ++w) {
            std::uint64_t bits = words_[w];
            const std::int32_t inWord = std::popcount(bits);
            if (n < inWord) {
                for (; n > 0; --n) {
                    bits &= bits - 1;
                }
                return static_cast<std::int32_t>(w * 64) + std::countr_zero(bits);
            }
            n -= inWord;
        }
        return -1;
    }

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, Words); }

    TileSet operator&(const TileSet& other) const {
        TileSet result;
        for (std::size_t w = 0; w < Words; ++w) {
            result.words_[w] = words_[w] & other.words_[w];
        }
        return result;
    }
    TileSet operator|(const TileSet& other) const {
        TileSet result;
        for (std::size_t w = 0; w < Words; ++w) {
            result.words_[w] = words_[w] | other.words_[w];
        }
        return result;
    }
    // The tiles of this set that are not in `other`.
    TileSet Without(const TileSet& other) const {
        TileSet result;
        for (std::size_t w = 0; w < Words; ++w) {
            result.words_[w] = words_[w] & ~other.words_[w];
        }
        return result;
    }

    // Every tile moved to the index `by` higher (by < 64); tiles moved past the capacity go.
    TileSet ShiftedForward(unsigned by) const {
        if (by == 0) {
            return *this;
        }
        TileSet result;
        for (std::size_t w = Words; w-- > 0;) {
            result.words_[w] = (words_[w] << by) | (w > 0 ? words_[w - 1] >> (64 - by) : 0);
        }
        return result;
    }
    // Every tile moved to the index `by` lower (by < 64); tiles moved below 0 go.
    TileSet ShiftedBack(unsigned by) const {
        if (by == 0) {
            return *this;
        }
        TileSet result;
        for (std::size_t w = 0; w < Words; ++w) {
            result.words_[w] = (words_[w] >> by) | (w + 1 < Words ? words_[w + 1] << (64 - by) : 0);
        }
        return result;
    }

    bool operator==(const TileSet&) const = default;

    struct Hash {
        std::size_t operator()(const TileSet& set) const {
            std::uint64_t hash = 0;
            for (const std::uint64_t word : set.words_) {
                hash = (hash ^ word) * 0x9e3779b97f4a7c15u;
            }
            return static_cast<std::size_t>(hash ^ (hash >> 29));
        }
    };

private:
    static std::size_t Word(std::int32_t tile) { return static_cast<std::size_t>(tile) >> 6; }
    static unsigned Bit(std::int32_t tile) { return static_cast<unsigned>(tile) & 63u; }

    std::array<std::uint64_t, Words> words_{};
};

// The two widths the generator is built for: boards up to 11 × 11 tiles take the narrow sets,
// larger boards up to 32 × 32 the wide ones.
inline constexpr std::size_t kNarrowTileWords = 2;
inline constexpr std::size_t kWideTileWords = 16;
inline constexpr std::int32_t kMaxBoardTiles = TileSet<kWideTileWords>::kCapacity;
