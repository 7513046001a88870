/*
 * Runs the sale of one garment at a time: offer fills in the picture and both prices and opens the
 * popup, pay tries the purchase, and the two hooks tell the owner how it went. The popup stays
 * open when the player cannot pay, and is dismissed before the bought hook runs.
 */
#include "home/wardrobe/purchase_popup.h"

#include "core/java/bridge.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "engine/ui/sprite.h"

using namespace engine;

namespace {

constexpr ResourceId purchaseLayout{41}, coinButton{43}, pandaButtonEntry{44}, closeButton{45}, picture{46}, title{47};
constexpr ResourceId coinPrice{48}, pandaPrice{49};
constexpr TextId titleText{238};
constexpr PopupStyle style{.opening = {0, 56}, .idle = {}, .closing = {90, 110}};

}  // namespace

GarmentPopup::GarmentPopup(Hooks hooks)
    : Popup(purchaseLayout, style),
      hooks_(std::move(hooks)),
      pandaButton_(onTap(this, pandaButtonEntry, [this] { pay(Currency::pandas); })) {
    onTap(this, coinButton, [this] { pay(Currency::coins); });
    onTap(this, closeButton, [this] { dismiss(); });
}

void GarmentPopup::offer(Garment garment) {
    garment_ = garment;
    nodeIn<Sprite>(this, picture)
        ->setFrame(fillIn("dressup/%s%d.png", factsOf(garment.category).picturePrefix, garment.number));
    setNumber(nodeIn<Label>(this, coinButton, coinPrice), garment.price(Currency::coins));
    setNumber(nodeIn<Label>(pandaButton_, pandaPrice), garment.price(Currency::pandas));
    // An earlier try with pandas leaves the button disabled, even a successful one, and the same
    // popup serves the next garment.
    enablePandaButton();
    open(Sounding::silently);
}

void GarmentPopup::enablePandaButton() {
    pandaButton_->setEnabled(true);
}

void GarmentPopup::pay(Currency currency) {
    // Comes before the purchase, so that the button is already off when the tooPoor hook runs; it
    // then waits for enablePandaButton.
    if (currency == Currency::pandas) pandaButton_->setEnabled(false);
    if (!garment_.buy(currency)) return hooks_.tooPoor(currency);
    dismiss();
    hooks_.bought(garment_, currency);
}

void GarmentPopup::dismiss() {
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    close({}, Sounding::silently);
}

void GarmentPopup::updateBird() {
    setTextTonight(this, title, titleText);
}
