#pragma once

#include <iterator>
#include <string>

#include "engine/base/random.h"

namespace monkey {

inline bool oneIn(engine::Random& random, int times) {
    return random.below(times) == 0;
}

/// Any element of a range that is not empty.
template <class Range>
auto anyOf(engine::Random& random, const Range& range) {
    return range[random.below(static_cast<int>(std::size(range)))];
}

/// The bytes after a few random accidents: changed, lost, repeated, cut short, or mixed with awkward words.
std::string garbled(std::string bytes, engine::Random& random);

}  // namespace monkey
