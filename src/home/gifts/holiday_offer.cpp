/*
 * Shows a timed offer on the home scene, while HolidayGiftPopup keeps the time and the running
 * flag. The constructor ends an offer that has already run out; after that the owner calls tick()
 * repeatedly, which updates the button's clock and an open popup, and ends the offer at zero.
 */
#include "home/gifts/holiday_offer.h"

#include "engine/anim/rig.h"
#include "home/home_layer.h"

using namespace engine;

namespace {

constexpr ResourceId buttonEntry{450};
constexpr ResourceId clockLabel{238};
constexpr std::string_view mascotRig = "boo_sickleave/victory3_bird.skel";
constexpr Vec2 mascotShift{-3, 0};
constexpr float mascotScale = 0.9f;
constexpr int popupZ = 5;

constexpr int urgentBelowSeconds = 300;
constexpr Color urgentColor{255, 140, 130};

}  // namespace

HolidayOffer::HolidayOffer(GameMetreLevelModifier& home)
    : home_(home),
      button_(onTap(
          home.topPanel(), buttonEntry, [this] { onBtnShowHolidayGiftBegin(); }, home.unlessLocked())) {
    if (HolidayGiftPopup::secondsLeft() <= 0) end();
}

void HolidayOffer::showPlanetRowLayer() {
    // A popup already on show is kept, so a second tap doesn't stack another.
    if (popupShown()) return;
    auto* mascot = make<Rig>(mascotRig);
    mascot->loop("animation");
    mascot->setPosition(mascotShift);
    mascot->setScale(mascotScale);
    popup_ = home_.addChild(make<HolidayGiftPopup>(mascot), popupZ);
    home_.ShowCrosstabOtherBtnNode();
}

bool HolidayOffer::tick() {
    if (!HolidayGiftPopup::offerRunning.get()) return false;
    const int seconds = HolidayGiftPopup::secondsLeft();
    auto* clock = nodeIn<Label>(button_, clockLabel);
    clock->setText(spacedMinutesSeconds(seconds));
    // Exactly 300 seconds still shows white; the colour changes at 299.
    clock->setTextColor(seconds < urgentBelowSeconds ? urgentColor : white);
    if (popup_) popup_->updateClock();

    if (seconds <= 0) end();
    // Uses the seconds read before end(), so the result matches the time just shown.
    return seconds <= 0;
}

void HolidayOffer::end() {
    button_->setVisible(false);
    HolidayGiftPopup::endOffer();
}
