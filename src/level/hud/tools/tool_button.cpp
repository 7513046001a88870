/*
 * Draws one tool's button and picks the badge on it. The state lives in the nodes themselves:
 * `showStock` reads whether the free mark and the period mark are visible, and shows a stock, a
 * price or a video mark only if neither is. Whoever changes one of those two marks must therefore
 * call `showStock` afterwards. `reset` leaves the button hidden and bare, and `runConcreteToolAni`
 * decorates it and brings it in.
 */
#include "level/hud/tools/tool_button.h"

#include "core/java/rewarded_video.h"
#include "engine/base/random.h"

using namespace engine;

namespace {

constexpr ResourceId countEntry{1037}, armedEntry{1141}, freeEntry{1142}, buyEntry{1144}, periodEntry{1149};
constexpr ResourceId swapCoinsEntry{1159}, freeCaption{785};
constexpr TextId freeText{61};
constexpr Vec2 middle{59, 59}, sparklePlace{57, 57}, glintPlace{60, 60}, flamePlace{61, 60}, entranceOffset{0, -150};
constexpr int glintFrames = 5, sparkleZ = 100;

void decorate(Node* holder, Tool tool) {
    switch (tool) {
        case Tool::colourBubble: addParticles(holder, "compile/zemko_padec_crow.plist", {middle}); break;
        case Tool::sparklingBlast: addParticles(holder, "compile/zemko_paret_movie.plist", {middle}); break;
        case Tool::fireball: addParticles(holder, "compile/zemko_pafar_commit.plist", {flamePlace, 1.3f}); break;
        case Tool::deleteFive: {
            // The glint begins at a random frame from 0 to 4, so that it does not look the same at
            // each entrance.
            const int start = engine::random().below(glintFrames);
            const Action glint = animate(addAnimation("enu_chemi_iteration", glintFrames, 0.5f, "toolGlint", start));
            addHiddenSprite(holder, "enu_chemi_iteration5.png", {glintPlace, 0.85f})
                ->run(sequence(show(), repeatForever(glint)));
            addParticles(holder, "compile/zemko_pafar_commit.plist", {glintPlace});
            break;
        }
        default: break;
    }
}

/// The super swap and the bird have looping rigs for icons.
void addIconRig(Node* place, Tool tool) {
    constexpr float rigScale = 1.5f;
    if (tool == Tool::superSwap) {
        addLoopingRig(place, "boo_sickleave/boo_cinema/props_bubble.skel", "animation", {{0, -3}, rigScale});
    } else if (tool == Tool::bird) {
        addLoopingRig(place, "boo_sickleave/boo_canon/props_bird.skel", "animation", {{2, 0}, rigScale});
    }
}

}  // namespace

// The other nodes are looked up inside `button_`, which is declared, and so initialised, before
// them. For the super swap, the node that holds the price on other tools is the video mark, and
// its price has a node of its own.
ToolButton::ToolButton(Node* bar, const ToolKind& kind, int price)
    : kind_(kind),
      button_(nodeIn<Widget>(bar, kind.button)),
      countMark_(nodeIn(button_, countEntry)),
      count_(nodeIn<TextWidget>(button_, "mub")),
      priceMark_(nodeIn(button_, kind.tool == Tool::superSwap ? swapCoinsEntry : buyEntry)),
      armedMark_(nodeIn(button_, armedEntry)),
      freeMark_(nodeIn(button_, freeEntry)),
      periodMark_(nodeIn(button_, periodEntry)),
      decoration_(nodeIn(button_, "decoration")) {
    if (kind.tool == Tool::superSwap) videoMark_ = nodeIn<Widget>(button_, buyEntry);
    addIconRig(nodeIn(button_, LevelEntry::figurePlace), kind.tool);
    setNumber(nodeIn<TextWidget>(priceMark_, "num"), price);
}

void ToolButton::reset(bool freeInLevel) {
    button_->stopAllActions();
    button_->setEnabled(true);
    button_->setZOrder(0);
    // Each entrance adds a new decoration, so without this they would pile up from play to play.
    decoration_->removeAllChildren();
    setAllVisible({button_, armedMark_}, false);
    freeMark_->setVisible(freeInLevel);
}

void ToolButton::showFreeInLevel(bool freeInLevel, int stock) {
    // The mark goes first, because `showStock` reads it to decide whether the tool costs anything.
    freeMark_->setVisible(freeInLevel);
    showStock(stock);
}

void ToolButton::runConcreteToolAni() {
    decorate(decoration_, kind_.tool);
    bounceIn(button_, entranceOffset);
}

// At most one of count, price and video mark ends up visible. A stock of 3 shows the count; a
// stock of 0 shows the price, or for the super swap the video mark if a video is ready. A free
// tool, or one in an unlimited period, shows none of them.
void ToolButton::showStock(int stock) {
    const bool costs = !freeMark_->visible() && !periodMark_->visible();
    const bool forSale = costs && stock < 1;
    const bool forVideo = forSale && videoMark_ && isToReady();
    setNumber(count_, stock);
    // This follows the number, since the fit depends on the text just written.
    shrinkToBox(count_, {34, 40});
    countMark_->setVisible(costs && !forSale);
    priceMark_->setVisible(forSale && !forVideo);
    if (videoMark_) videoMark_->setVisible(forVideo);
}

void ToolButton::setUnlimited(bool unlimited) {
    // A tool that arms a shot keeps its stock or price even while a period runs.
    periodMark_->setVisible(unlimited && !kind_.armsShot());
}

void ToolButton::showTimeLeft(int seconds) {
    nodeIn<TextWidget>(periodMark_, LevelEntry::clock)->setText(hoursMinutesSeconds(seconds));
}

void ToolButton::sparkle() {
    addParticles(button_, "zemko_pache_iteration.plist", {.at = sparklePlace, .z = sparkleZ});
}

void ToolButton::updateBird() {
    setTextTonight(freeMark_, freeCaption, freeText);
}
