/*
 * Shows a reward and lets one button do whatever the current step asks. The show methods set the
 * picture, the callback in `next_` and the step; enter() then dresses the buttons to match. Coins
 * gather in `coinsOwed_` until they are handed to `pay_`, and the sum is zeroed in the same
 * expression so that it is paid once. Coins and the colour bubble lead on to the offer of another
 * video, while a life, an offer prize and the limit note end with closing.
 */
#include "shop/free_coins/video_reward_panel.h"

#include "core/java/bridge.h"
#include "core/java/rewarded_video.h"
#include "core/sounds.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "shop/shop_names.h"

using namespace engine;

namespace {

constexpr ResourceId panelLayout{251}, buttonEntry{253}, rewardBox{255}, amountLabel{256};
constexpr ResourceId lifeIcon{257}, colourBubbleIcon{258}, limitNote{259}, limitLabel{260};
constexpr std::string_view coinsIcon = "coins", captionLabel = "text";
constexpr TextId titleText{36}, watchText{298};
constexpr int panelZ = 12, watchAgainPlacement = 8;
constexpr float collectDelay = 1.0f / 3;

}  // namespace

VideoRewardPanel::VideoRewardPanel(PayCoins pay, PopupStyle style)
    : Popup(panelLayout, style),
      pay_(std::move(pay)),
      button_(onTap(this, buttonEntry, [this] { MomentBtnWatchSorryTouch(); })),
      closeButton_(onTap(this, ShopNode::closeButton, [this] { onBtnWatchBitwiseSmart(); })) {
    setTextTonight(nodeIn(this, rewardBox), captionLabel, titleText);
    setTextTonight(this, limitLabel, ShopText::videosUsedUp);
    open();
}

void VideoRewardPanel::showCoins(int coins, Callback again, Vec2 flyFrom) {
    // Coins that are still waiting for the button are shown and paid together with these.
    coinsOwed_ += coins;
    // The sum is shown, not the latest amount: with 20 coins waiting and 30 new ones the panel
    // reads +50, and one payment covers both.
    showPrize(coinsIcon, coinsOwed_);
    next_ = std::move(again);
    // In this step the first reward has been dealt with, so new coins need no tap. In any other
    // step they wait for the button, which flies them from `coinsPlace` and ignores `flyFrom`.
    if (step_ == Step::watchAgain) return flyCoins(flyFrom);
    enter(Step::collectCoins);
}

void VideoRewardPanel::showColourBubble(Callback again) {
    payWaitingCoins();
    showPrize(NodeName(colourBubbleIcon).text, 1);
    next_ = std::move(again);
    enter(Step::acknowledge);
}

void VideoRewardPanel::showLife(Callback grant) {
    payWaitingCoins();
    showPrize(NodeName(lifeIcon).text, 1);
    next_ = std::move(grant);
    // This step hides the close button, which leaves the button that calls `grant`.
    enter(Step::close);
}

void VideoRewardPanel::showGettingScaredLimit() {
    payWaitingCoins();
    nodeIn(this, rewardBox)->setVisible(false);
    nodeIn(this, limitNote)->setVisible(true);
    next_ = {};
    // The close button stays as it was: shown on a panel built for the note, hidden while a reward waits.
    const bool closeShown = closeButton_->visible();
    enter(Step::close);
    closeButton_->setVisible(closeShown);
}

void VideoRewardPanel::showOfferPrize() {
    payWaitingCoins();
    // With an empty icon all three pictures stay hidden, and the pattern gives "X1" in place of
    // "+1".
    showPrize({}, 1, "X%d");
    next_ = {};
    enter(Step::close);
}

void VideoRewardPanel::showPrize(std::string_view icon, int amount, std::string_view pattern) {
    Node* box = nodeIn(this, rewardBox);
    box->setVisible(true);
    nodeIn(this, limitNote)->setVisible(false);
    setAllVisible({nodeIn(box, coinsIcon), nodeIn(box, lifeIcon), nodeIn(box, colourBubbleIcon)}, false);
    if (!icon.empty()) nodeIn(box, icon)->setVisible(true);
    setNumber(nodeIn<TextWidget>(box, amountLabel), amount, pattern);
}

void VideoRewardPanel::payWaitingCoins() {
    // Coins shown on the panel and still waiting for the button would be lost when something else takes their place.
    if (coinsOwed_ > 0) pay_(coinsPlace, std::exchange(coinsOwed_, 0), {});
}

void VideoRewardPanel::holdButtons(bool held) {
    setUsable(button_, !held);
    setUsable(closeButton_, !held);
    if (!held) closeButton_->setVisible(true);
}

// Sets the caption, the use of both buttons and the close button's visibility afresh, so a caller
// that wants one of them different has to change it after this call.
void VideoRewardPanel::enter(Step step) {
    step_ = step;
    setTextTonight(button_, captionLabel, step == Step::watchAgain ? watchText : ShopText::ok);
    setUsable(button_, true);
    setUsable(closeButton_, true);
    closeButton_->setVisible(step == Step::watchAgain);
}

void VideoRewardPanel::flyCoins(Vec2 from) {
    // payWaitingCoins() may have paid the sum during the third of a second between the tap and
    // this call. Nothing is left to fly then, and the next video is offered at once.
    if (coinsOwed_ == 0) return enter(Step::watchAgain);
    setTextTonight(button_, captionLabel, watchText);
    setUsable(button_, false);
    setUsable(closeButton_, false);
    // The panel may be gone when the coins land, so the callback holds it weakly and does nothing
    // without it.
    pay_(from, std::exchange(coinsOwed_, 0), [panel = Weak<VideoRewardPanel>(this)] {
        if (panel) panel->enter(Step::watchAgain);
    });
}

void VideoRewardPanel::MomentBtnWatchSorryTouch() {
    exitLayerPaletteEffect(this);
    // Off at once, so that a second tap during the collect delay cannot start another round.
    // enter() or holdButtons(false) turns it on again.
    setUsable(button_, false);
    switch (step_) {
        case Step::collectCoins: after(collectDelay, [this] { flyCoins(); }); break;
        case Step::acknowledge: enter(Step::watchAgain); break;
        case Step::watchAgain: std::ignore = requestVideo({watchAgainPlacement, "", "text_word"}, this, next_); break;
        case Step::close:
            // Empty after the limit note and the offer prize, where the button just closes.
            if (next_) next_();
            closeAndRemove({}, Sounding::silently);
            break;
    }
    sendMesseageWizardAndroid(JavaMessage::freeCollectVideo);
    sendMesseageWizardAndroid(JavaMessage::back);
}

VideoRewardPanel& VideoRewards::RetrieveFreeCollectLayer() {
    // A panel that is no longer open is replaced, not reused, so a late reward gets one of its
    // own. `parent_` has to be set by now.
    if (!panel_ || !panel_->isOpen()) panel_ = parent_->addChild(make<VideoRewardPanel>(pay_, style_), panelZ);
    return *panel_;
}

void VideoRewards::closeMovieCollectLayer() {
    if (!panel_) return;
    // The waiting sum lives only in the panel, so it has to be paid before the panel is removed.
    panel_->payWaitingCoins();
    std::exchange(panel_, nullptr)->removeFromParent();
}
