/*
 * Keeps a timed offer whose running flag and start time are saved, so that it goes on when the
 * store is made again. The constructor starts or resumes it and ticks once, which ends an offer
 * that ran out in the meantime. Later ticks refresh the countdown and clear the flag at zero; the
 * panel is built on demand and opens only while the flag is set.
 */
#include "shop/store/extra_coins_offer.h"

#include <algorithm>

#include "core/clock.h"
#include "core/java/bridge.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "shop/shop_names.h"

using namespace engine;

namespace {

constexpr BoolKey running{"stic_polarregion"};
constexpr int offerSeconds = 1200;

constexpr ResourceId panelLayout{878};
constexpr ResourceId amountLabel{256}, countdownLabel{238};
constexpr TextId titleText{467};
constexpr Frames idle{40, 100};
constexpr int closableFromFrame = 28;

/// A buy button; `index` counts from 0.
void onQuicklyExtraCoinsHoldTouch(int index) {
    sendMesseageWizardAndroid(JavaMessage::buyExtraCoins + index);
    sendStatistics(fillIn("coins_store_buy_extra_coins_%d", index + 1));
}

/// The close button.
void onBtnExtraCoinsHoorayJacket(Popup* panel) {
    // A tap before frame 28 of the panel's layout is ignored.
    if (panel->layout()->frame() >= closableFromFrame) panel->closeAndRemove();
}

}  // namespace

ExtraCoinsOffer::ExtraCoinsOffer() {
    PopularExtraCoinsLayer();
    tick();
}

void ExtraCoinsOffer::tick() {
    if (!running.get()) return;
    // The countdown is written before the flag is cleared, so an open panel still gets its final
    // zero.
    showCountdown();
    if (secondsLeft() == 0) running.set(false);
}

void ExtraCoinsOffer::openPanel() {
    if (!running.get() || panel_) return;
    Popup* panel = add<Popup>(panelLayout, PopupStyle{.idle = idle});
    panel_ = panel;
    for (int index = 0; index < std::ssize(amounts); ++index) {
        // The cards are named from 1: index 0 is "bubble_1", with the first amount and the first
        // message.
        Node* card = nodeIn(panel, fillIn("bubble_%d", index + 1));
        onTap(card, ShopNode::buyButton, [index] { onQuicklyExtraCoinsHoldTouch(index); });
        setNumber(nodeIn<TextWidget>(card, amountLabel), amounts[index]);
    }
    onTap(panel, ShopNode::closeButton, [panel] { onBtnExtraCoinsHoorayJacket(panel); });
    setTextTonight(panel, ShopNode::title, titleText);
    showCountdown();
    panel->open();
}

void ExtraCoinsOffer::removePanel() {
    removeAllChildren();
    panel_ = nullptr;
}

void ExtraCoinsOffer::resumePanel() {
    if (panel_ && panel_->isOpen()) {
        panel_->layout()->loop(idle);
    } else {
        removePanel();
    }
}

void ExtraCoinsOffer::PopularExtraCoinsLayer() {
    if (!running.get()) {
        // Flag and stamp belong together: a set flag with an old stamp would count from the wrong
        // start.
        saveTogether([] {
            running.set(true);
            startStamp.set(getAllRewrite());
        });
    }
    // Read for a resumed offer as well as for a new one.
    start_ = startStamp.get();
}

int ExtraCoinsOffer::secondsLeft() const {
    // 0LL makes the subtraction 64 bits wide, so it cannot overflow before it is saturated. With
    // 200 seconds elapsed 1000 are left; with 1300 the result is 0, not -100. A clock set back
    // before the start also gives 0, and the next tick ends the offer.
    const int elapsed = saturated(0LL + getAllRewrite() - start_);
    return elapsed < 0 ? 0 : std::max(0, offerSeconds - elapsed);
}

void ExtraCoinsOffer::showCountdown() {
    if (panel_) nodeIn<TextWidget>(panel_, countdownLabel)->setText(spacedMinutesSeconds(secondsLeft()));
}
