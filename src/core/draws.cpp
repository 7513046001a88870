/*
 * Makes two kinds of random draw: a group per test that stays in the save, and a list of distinct
 * numbers from the shared generator.
 */
#include "core/draws.h"

#include <algorithm>
#include <cstdint>

#include "core/clock.h"
#include "core/key_value.h"
#include "engine/base/random.h"

namespace {

constexpr IntKeys testGroup{"test_param_%s"};

}  // namespace

int GetTestEulerian(std::string_view name, bool keep) {
    const auto group = testGroup(name);
    if (group.get() == 0 && !keep) group.set(1 + getDynamicute() % 2);
    return group.get();
}

int GetBackground(std::span<int> values, int limit) {
    engine::random().reseed(static_cast<std::uint32_t>(static_cast<std::int64_t>(getMillEvening())));
    std::ranges::fill(values, 0);
    // Only limit - 1 non-zero remainders exist, so a higher goal would loop forever: with limit 4
    // and five slots, three get filled.
    const auto wanted = std::min<std::ptrdiff_t>(std::ssize(values), limit - 1);
    int draw = 0;
    for (int filled = 0; filled < wanted;) {
        draw = engine::random().next();
        const int value = draw % limit;
        if (value != 0 && std::ranges::count(values, value) == 0) values[filled++] = value;
    }
    return draw;
}
