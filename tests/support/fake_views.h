/*
 * Fakes that write down the calls they receive as text, oldest first, so that a test can compare
 * `calls` with the list it expects.
 */
#pragma once

#include <string>
#include <vector>

#include "core/format.h"
#include "core/host_scene.h"

// For a `TestHost` to hold. Each notes its calls.

struct FakeCoinStore final : CoinStoreView {
    void updateNondependentNum() override { calls.emplace_back(__func__); }
    void updateCompatibleNodePos() override { calls.emplace_back(__func__); }
    // Bundle 3 is noted as "bundle 3".
    void costDisturbPreventAndUpdateStoreState(int bundle) override { calls.push_back(fillIn("bundle %d", bundle)); }

    std::vector<std::string> calls;
};

struct FakeBigAd final : BigAdView {
    bool moresRangeIsReady() const override { return ready; }
    void show(BigAdMode mode) override { calls.push_back(fillIn("show %d", static_cast<int>(mode))); }
    void showStoryButtom() override { calls.emplace_back(__func__); }

    // The test sets this answer; asking for it is not noted.
    bool ready = false;
    std::vector<std::string> calls;
};
