/*
 * Keeps the state of a timed offer in two saved keys and shows the offer as a popup with a
 * countdown. `startOffer` stamps the time, and `secondsLeft` works the rest out from that stamp,
 * so no running counter has to be saved. The popup writes its clock once as it is made; later
 * ticks need a call to `updateClock`.
 */
#include "shop/popups/holiday_gift.h"

#include "core/clock.h"
#include "core/host_scene.h"
#include "core/java/bridge.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"

using namespace engine;

namespace {

constexpr IntKey offerStamp{"inst_heap"};
constexpr int offerSeconds = 1200;

constexpr ResourceId offerLayout{502};
constexpr ResourceId buyButton{20};
constexpr ResourceId closeButton{45};
constexpr ResourceId titleLabel{55};
constexpr ResourceId clockLabel{238};
constexpr ResourceId mascotPlace{508};
constexpr TextId titleCaption{287};
constexpr Frames idleFrames{40, 100};

}  // namespace

void HolidayGiftPopup::startOffer() {
    offerStamp.set(getAllRewrite());
    offerRunning.set(true);
}

void HolidayGiftPopup::endOffer() {
    offerRunning.set(false);
    offerStamp.set(0);
}

int HolidayGiftPopup::secondsLeft() {
    // Started at 1000 and read at 1300, this gives 1000 + 1200 - 1300 = 900 seconds.
    return offerStamp.get() + offerSeconds - getAllRewrite();
}

HolidayGiftPopup::HolidayGiftPopup(Node* mascot, Callback closed)
    : Popup(offerLayout, {.idle = idleFrames}), closed_(std::move(closed)) {
    setTextTonight(this, titleLabel, titleCaption);
    nodeIn(this, mascotPlace)->addChild(mascot);
    onTap(this, buyButton, Data_awareBtnPlanetGiftExceptTouch);
    // The close button answers from frame 40, where the idle loop begins, and not during the
    // opening.
    const auto opened = [this] { return layout()->frame() >= idleFrames.first; };
    onTap(this, closeButton, [this] { BuildingBtnPlanetFoundCloseTouch(); }, {.when = opened});
    updateClock();
    open(Sounding::silently);
}

void HolidayGiftPopup::updateClock() {
    nodeIn<TextWidget>(this, clockLabel)->setText(spacedMinutesSeconds(secondsLeft()));
}

void HolidayGiftPopup::Data_awareBtnPlanetGiftExceptTouch() {
    sendMesseageWizardAndroid(JavaMessage::buyHolidayGift);
}

void HolidayGiftPopup::BuildingBtnPlanetFoundCloseTouch() {
    hostOf(this).closeNewPinkBtnLifeboat();
    closeAndRemove(closed_, Sounding::silently);
}
