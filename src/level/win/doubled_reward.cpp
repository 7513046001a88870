/*
 * Pays the seeds and pandas of a win once more: the popup shows both amounts, and a tap on collect
 * adds them to the save and closes it with the caller's callback.
 */
#include "level/win/doubled_reward.h"

#include "core/player/keys.h"
#include "level/level_ui.h"

using namespace engine;

namespace {

constexpr ResourceId rewardLayout{251}, collectButton{253}, coinsBox{255}, limitNote{259}, doubledBox{554};
constexpr TextId rewardText{36}, collectText{11};

}  // namespace

DoubledReward::DoubledReward(const LevelWin& win, Callback collected)
    : Popup(rewardLayout, {.centred = false}), win_(win), collected_(std::move(collected)) {
    // With the close button hidden, the player leaves by the collect button, and so through the
    // payment.
    setAllVisible({nodeIn(this, coinsBox), nodeIn(this, limitNote), nodeIn(this, LevelEntry::closeButton)}, false);
    Node* box = nodeIn(this, doubledBox);
    box->setVisible(true);
    setTextTonight(box, "text", rewardText);
    setNumber(nodeIn<TextWidget>(box, "num_1"), win.seeds);
    setNumber(nodeIn<TextWidget>(box, "num_2"), win.pandas);
    setTextTonight(onTap(this, collectButton, [this] { MomentBtnWatchSorryTouch(); }), "text", collectText);
    open();
}

void DoubledReward::MomentBtnWatchSorryTouch() {
    // Paid before closing, so the amounts do not depend on the popup's end.
    saveTogether([this] {
        Key::unbankedSeeds.add(win_.seeds);
        Key::wardrobePandas.add(win_.pandas);
    });
    closeAndRemove(collected_);
}
