/*
 * Stacks reset callbacks and runs them newest first.
 */
#include "engine/base/per_run.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>> resets;

}  // namespace

void atEndOfRun(std::function<void()> reset) {
    resets.push_back(std::move(reset));
}

void endRun() {
    while (!resets.empty()) {
        // Taken off before the call, so a reset may itself register another.
        const auto reset = std::move(resets.back());
        resets.pop_back();
        reset();
    }
}

}  // namespace engine
