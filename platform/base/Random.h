#pragma once

#include "platform/base/Current.h"

#include <cstdint>
#include <utility>

namespace base {

/// A seeded source of chance that gives the same numbers on every machine. Not for secrets.
class RandomSequence {
public:
    explicit RandomSequence(std::uint64_t seed) : _state(seed) {}

    /// Uniform in [0, 1).
    double next() { return static_cast<double>(nextBits() >> 11U) * 0x1p-53; }
    /// Uniform in 0 to count - 1.
    int below(int count) { return static_cast<int>(next() * count); }

    /// Puts a vector or an array in a uniformly random order.
    template <typename Range>
    void shuffle(Range& range) {
        for (int count = static_cast<int>(range.size()); count > 1; --count)
            std::swap(range[count - 1], range[below(count)]);
    }

private:
    // SplitMix64.
    std::uint64_t nextBits() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15U;
        bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
        bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
        return bits ^ (bits >> 31U);
    }

    std::uint64_t _state;
};

/// The application's only source of chance.
class Random : public RandomSequence, public Current<Random> {
public:
    using RandomSequence::RandomSequence;
};

} // namespace base
