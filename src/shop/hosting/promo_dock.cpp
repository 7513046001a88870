/*
 * Moves one shared promo button between its parked place, a spot beside an open popup and, in a
 * level, its place on the HUD. Both `adopt` and `placeOnHud` go through `hang`, which resets
 * parent, position, scale and form together. `raise` and `lower` then work as a pair, told apart
 * by the scene and by the button's current form. In a level `raise` also remembers the HUD place,
 * and the end of the fall uses it up.
 */
#include "shop/hosting/promo_dock.h"

#include "core/java/bridge.h"
#include "online/promo/promo_button.h"

using namespace engine;

namespace {

// `rise` and `fall` cancel out: a raise goes from -480 to -270, and a lower brings it back to
// -480.
constexpr Vec2 parked{0, -480}, inBallDrop{0, -273}, rise{0, 210}, fall{0, -210};
constexpr float riseSeconds = 0.2f, fallSeconds = 0.1f;
constexpr int homeZ = 1000, levelZ = 20, lowZ = 1, overPopupZ = 100;
constexpr float hudScale = 0.75f;

PartnerGameBtnSuppose* button() {
    return PartnerGameBtnSuppose::getInstance();
}

PromoForm form() {
    return PartnerGameBtnSuppose::bInsteadPass();
}

/// Hangs the button up hidden and refreshing, and shows it in `form` if it has anything to show.
void hang(Node* parent, int zOrder, Vec2 position, PromoForm form, float scale = 1) {
    button()->removeFromParent();
    parent->addChild(button(), zOrder);
    // A slide still running would go on moving the button away from the position set below.
    button()->stopAllActions();
    button()->setVisible(false);
    button()->setPosition(position);
    button()->setScale(scale);
    button()->startRefresh();
    PartnerGameBtnSuppose::setForm(form);
    button()->show();
}

}  // namespace

void PromoDock::adopt() {
    switch (scene_) {
        case GameType::home: hang(host_, homeZ, parked, PromoForm::hidden); break;
        case GameType::ballDrop: hang(host_, lowZ, inBallDrop, PromoForm::homePanel); break;
        // `hang` starts the refresh, so the stop has to come after it.
        default: hang(host_, levelZ, parked, PromoForm::hidden); button()->stopRefresh();
    }
}

void PromoDock::placeOnHud(Node* parent, Vec2 position) {
    hang(parent, lowZ, position, PromoForm::single, hudScale);
}

void PromoDock::raise() {
    // The ball drop's panel stays where it is, and only comes over a popup that the scene hosts.
    if (scene_ == GameType::ballDrop) return button()->setZOrder(overPopupZ);
    const bool inLevel = scene_ == GameType::level;
    if (inLevel) {
        // Read before `hang` changes parent and position. A second raise finds another form and
        // keeps the place already stored.
        if (form() == PromoForm::single) hudPlace_ = HudPlace{button()->parent(), button()->position()};
        hang(host_, levelZ, parked, PromoForm::hidden);
    }
    if (!button()->newGameIsHang() || !canShowDislike()) return;
    PartnerGameBtnSuppose::setForm(inLevel ? PromoForm::levelPanel : PromoForm::homePanel);
    button()->show();
    button()->setZOrder(inLevel ? levelZ : homeZ);
    // The move is relative, so it has to start from the parked place each time.
    button()->setPosition(parked);
    button()->stopAllActions();
    button()->run(moveBy(riseSeconds, rise));
}

void PromoDock::lower() {
    if (scene_ == GameType::ballDrop) {
        button()->setZOrder(lowZ);
    } else if (scene_ == GameType::level) {
        lowerInLevel();
    } else if (scene_ == GameType::home && button()->visible() && form() == PromoForm::homePanel) {
        // Changing the form at once makes a second `lower` do nothing while the button is still
        // falling.
        PartnerGameBtnSuppose::setForm(PromoForm::hidden);
        button()->stopAllActions();
        button()->run(sequence(moveBy(fallSeconds, fall), hide()));
    }
}

void PromoDock::lowerInLevel() {
    if (form() == PromoForm::single) return;
    PartnerGameBtnSuppose::setForm(PromoForm::hidden);
    button()->stopAllActions();
    button()->stopRefresh();
    const auto returnToHud = [this] {
        // Emptied as it is read, so one raise gives one return. The parent is held weakly and may
        // be gone by now.
        const auto place = std::exchange(hudPlace_, std::nullopt);
        if (place && place->parent) placeOnHud(place->parent, place->position);
    };
    button()->run(sequence(moveBy(fallSeconds, fall), hide(), call(returnToHud)));
}
