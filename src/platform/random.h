#pragma once
// Random sources. `Random` is the general-purpose source of the main thread. `SeededRandom` is the
// generator whose draws must be identical on every platform and compiler for the same seed, so it
// fixes both the engine (mt19937) and the way a bounded value is drawn from it.
#include <cstdint>
#include <memory>
#include <random>

namespace cny {

// The engine's state is about 5 KB, so it lives on the heap: a record that holds a source only
// while it works (a board being generated) shrinks to a pointer once it lets the source go. A copy
// draws on from where its original stands; moving copies too, so no source is ever left empty.
class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed = 0)
        : gen_(std::make_unique<std::mt19937>(static_cast<std::uint32_t>(seed))) {}
    SeededRandom(const SeededRandom& other) : gen_(std::make_unique<std::mt19937>(*other.gen_)) {}
    SeededRandom& operator=(const SeededRandom& other) {
        *gen_ = *other.gen_;
        return *this;
    }

    // Uniform in [0, n) for n > 0 (0 for n <= 0), by multiply-and-reject.
    std::uint32_t Next(std::uint32_t n) {
        if (n == 0) {
            return 0;
        }
        std::mt19937& gen = *gen_;
        std::uint64_t m = std::uint64_t{gen()} * n;
        if (static_cast<std::uint32_t>(m) < n) {
            const std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;
            while (static_cast<std::uint32_t>(m) < threshold) {
                m = std::uint64_t{gen()} * n;
            }
        }
        return static_cast<std::uint32_t>(m >> 32);
    }

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
        if (maxExclusive <= minInclusive) {
            return minInclusive;
        }
        const auto span = static_cast<std::uint32_t>(std::int64_t{maxExclusive} - minInclusive);
        return static_cast<std::int32_t>(std::int64_t{minInclusive} + Next(span));
    }

private:
    std::unique_ptr<std::mt19937> gen_;
};

// General-purpose source: unseeded by default, seedable so tests and bots can replay a game.
class Random {
public:
    Random() : gen_(std::random_device{}()) {}
    explicit Random(std::uint32_t seed) : gen_(seed) {}

    void Seed(std::uint32_t seed) { gen_.seed(seed); }

    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) {
            return minInclusive;
        }
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen_);
    }

    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive) {
        if (maxInclusive <= minInclusive) {
            return minInclusive;
        }
        return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(gen_);
    }

    // Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 gen_;
};

}  // namespace cny
