#include "engine/base/random.h"

#include "engine/base/per_run.h"

namespace engine {
namespace {

constexpr std::uint64_t goldenStep = 0x9e3779b97f4a7c15;

/// Spreads every bit over the whole word, so that neighbouring seeds give unrelated numbers.
std::uint64_t mix(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

}  // namespace

void Random::salt(std::uint64_t salt) {
    salt_ = mix(salt);
    reseed(1);
}

int Random::next() {
    state_ += goldenStep;
    return static_cast<int>(mix(state_) >> 33);
}

Random& random() {
    static PerRun<Random> generator;
    return *generator;
}

}  // namespace engine
