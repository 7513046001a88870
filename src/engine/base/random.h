#pragma once

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers on every platform.
class Random {
public:
    static constexpr int max = 0x7fffffff;

    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// Starts the sequence of `seed` (mixed with the salt).
    void reseed(std::uint64_t seed) { state_ = seed + salt_; }
    /// Makes every later seed lead to another sequence: runs differ by their salt although they reseed alike.
    void salt(std::uint64_t salt);

    /// 0 to `max`.
    int next();
    /// `next()` modulo `count`; 0 when there is nothing to choose from.
    int below(int count) { return count > 0 ? next() % count : 0; }
    /// At least 0 and less than 1.
    double fraction() { return next() / (max + 1.0); }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(fraction()); }

private:
    std::uint64_t state_;
    std::uint64_t salt_ = 0;
};

/// The game's generator. Decoration inside the engine keeps generators of its own, so drawing never changes play.
Random& random();

}  // namespace engine
