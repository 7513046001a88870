/*
 * Shows what a purchase brought as a short animation that ends by hiding itself. `show` writes the
 * captions and spaces out the icons first, then starts the mask and glow on one timeline and the
 * banner on another of equal length. No flag records that a showing is under way; each new one
 * stops the running actions and starts over, so `show` may be called at any time.
 */
#include "shop/grants/success_banner.h"

#include <array>

#include "core/player/lives.h"
#include "core/screen.h"
#include "core/ui/captions.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "shop/shop_names.h"

using namespace engine;

namespace {

constexpr ResourceId bannerLayout{1499};
constexpr ResourceId banner{430}, flash{431}, title{432};
constexpr TextId titleText{60};

/// An icon, and the label that is its child.
struct Item {
    ResourceId icon, label;
};
constexpr Item coinItem{ResourceId{433}, ResourceId{435}}, colourBubbleItem{ResourceId{436}, ResourceId{437}};
constexpr Item livesItem{ResourceId{438}, ResourceId{439}}, unlimitedItem{ResourceId{440}, ResourceId{441}};
constexpr float itemPitch = 160;

constexpr Vec2 offScreen{360, 1370}, onScreen{360, 1190};
constexpr float inSeconds = 0.7f, holdSeconds = 1.8f, outSeconds = 0.5f;
// 0.7 + 1.8 + 0.5 = 3 seconds. Derived from the banner's phases, so that the mask and the glow
// leave together with it.
constexpr float shownSeconds = inSeconds + holdSeconds + outSeconds;
constexpr Vec2 screenCentre{360, 640}, maskScale{10, 22.777779f};

}  // namespace

SuccessBanner::SuccessBanner() : mask_(add<Sprite>("mask.png")), layout_(add<Layout>(bannerLayout)) {
    mask_->setPosition(screenCentre + Vec2{0, getPosY()});
    mask_->setScale(maskScale.x, maskScale.y);
    layout_->setY(getPosYT());
    setAllVisible({mask_, nodeIn(this, banner), nodeIn(this, flash)}, false);
}

void SuccessBanner::show(const CoinReceipt& receipt) {
    setTextTonight(this, title, titleText);
    layOutItems(receipt);
    // The dimming and the glow stand for the whole three seconds; the banner fades in and out.
    for (Node* node : {mask_, nodeIn(this, flash)}) {
        // Without this, the `hide` of an earlier showing would cut the new one short: called again
        // after 2 seconds, the mask would vanish 1 second later.
        node->stopAllActions();
        node->setOpacity(255);
        // Qualified, because inside the class a plain `show` finds the member function.
        node->run(sequence(engine::show(), delay(shownSeconds), hide()));
    }
    // Must come before the move below, since it stops all actions of the node and would leave the
    // banner at its starting point.
    BaseballGetGoldAni(nodeIn(this, banner));
    nodeIn(this, banner)->setPosition(offScreen);
    nodeIn(this, banner)->run(moveTo(inSeconds, onScreen));
}

void SuccessBanner::layOutItems(const CoinReceipt& receipt) {
    // Every kind is listed, even at 0, so that icons left from the last receipt are hidden.
    // Unlimited lives carry their hours as the amount.
    const std::array<std::pair<Item, int>, 4> items{
        {{coinItem, receipt.coins},
         {colourBubbleItem, receipt.colourBubbles},
         {livesItem, receipt.lives},
         {unlimitedItem, receipt.unlimitedLives ? Lives::coinPackHours : 0}}};
    std::vector<Node*> shown;
    for (const auto& [item, amount] : items) {
        Node* icon = nodeIn(this, item.icon);
        icon->setVisible(amount != 0);
        if (amount != 0) shown.push_back(icon);
        if (item.icon == unlimitedItem.icon) {
            setFilledCaption(nodeIn<Label>(icon, item.label), ShopText::hours, {amount});
        } else {
            setNumber(nodeIn<TextWidget>(icon, item.label), amount);
        }
    }
    // Centres the row on 0: three icons stand at -160, 0 and 160, two at -80 and 80. Hidden icons
    // take up no room.
    float x = -itemPitch * static_cast<float>(std::ssize(shown) - 1) / 2;
    for (Node* icon : shown) icon->setX(std::exchange(x, x + itemPitch));
}

void BaseballGetGoldAni(Node* node) {
    node->stopAllActions();
    // Only a hidden node starts from transparent; one still on screen keeps its opacity, so a
    // repeat does not make it blink.
    if (!node->visible()) node->setOpacity(0);
    node->run(sequence(engine::show(), fadeIn(inSeconds), delay(holdSeconds), fadeOut(outSeconds), hide()));
}
