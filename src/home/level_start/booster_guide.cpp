/*
 * Shows a guide over the level-start dialog, either for a booster on its own level or for an offer
 * that brings its own button. Both ways build the layout first and then add the finger, which
 * hangs on the dialog and not in the layout. A set `layout_` means that a guide is up, and neither
 * way starts a second one. For a booster, `guided_` holds the kind whose tap ends the guide.
 * `close` plays the ending and then removes everything, while `DelightedPlayLayerGuide` removes it
 * without the animation.
 */
#include "home/level_start/booster_guide.h"

#include <algorithm>

#include "core/player/keys.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "engine/anim/rig.h"
#include "home/level_start/booster_row.h"

using namespace engine;
using Kind = ShowBuyToolType;

namespace {

struct Lesson {
    int levelIndex;
    Kind kind;
    BoolKey seen;
    TextId text;
    Vec2 finger;  ///< In the dialog.
};

// The first number is a level index, counted from 0, while the dialog's title shows it plus one:
// the swap's 16 is the level titled 17. Each level has one row at most, as the search stops at the
// first match.
constexpr std::array<Lesson, 6> lessons{{
    {16, Kind::superSwap, {"bShowSwapGuide"}, TextId{462}, {156, 487}},
    {19, Kind::lightning, {"bShowLightningGuide"}, TextId{463}, {294, 487}},
    {23, Kind::addBubbles, {"SubsetShowAdd3BubblesGuide"}, TextId{398}, {435, 487}},
    {71, Kind::badBoon, {"bShowBadBoonGuide"}, TextId{464}, {294, 487}},
    {91, Kind::death, {"bShowDeathGuide"}, TextId{466}, {435, 487}},
    {161, Kind::darkPowers, {"bShowDarkPowersGuide"}, TextId{465}, {435, 487}},
}};

constexpr ResourceId guideLayout{1039};
constexpr ResourceId textLabel{96};
constexpr ResourceId figurePlace{373};
constexpr ResourceId guideFrame{1040}, pointer{1043}, freeMark{1044};
constexpr std::string_view freeCaptionLabel = "free_caption";
constexpr TextId freeCaption{61};
constexpr Size freeCaptionBox{96, 34};
/// Where the pointer stands in the guide's frame: by the booster row, or by the watch offer.
constexpr Vec2 boosterPointerAt{437, 455}, watchPointerAt{380, 520};
constexpr std::string_view offerButton = "offer_button";
constexpr TextId offerText{399};
constexpr Frames opening{0, 65};
constexpr Frames closing{180, 200};
constexpr int guideZ = 10;

constexpr std::string_view figureRig = "boo_sickleave/tra_data/guide.skel";
constexpr std::string_view fingerRig = "boo_sickleave/boo_end_to_end/finger.skel";
constexpr float figureScale = 1.1f;
constexpr float fingerScale = 1.1f;
constexpr float fingerTurn = -30;
constexpr int fingerZ = 100;

Rig* addRig(Node* parent, std::string_view file, float scale) {
    auto* rig = parent->add<Rig>(file);
    rig->setScale(scale);
    rig->loop("animation");
    return rig;
}

}  // namespace

void BoosterGuide::showIfDue(int levelIndex) {
    const auto* lesson = std::ranges::find(lessons, levelIndex, &Lesson::levelIndex);
    if (lesson == lessons.end() || lesson->seen.get() || isShown()) return;
    // The swap needs only to be on offer, so its guide comes even if it is already free. The
    // others must also not be granted yet, since the guide ends by granting them.
    const auto candidates = lesson->kind == Kind::superSwap ? row_.offered() : row_.grantable();
    if (std::ranges::count(candidates, lesson->kind) == 0) return;

    // Stored as soon as the guide appears, so leaving the dialog without a tap does not bring it
    // back.
    lesson->seen.set(true);
    guided_ = lesson->kind;
    row_.raise(lesson->kind);
    showPlayCollapseGuide(lesson->text, lesson->finger);
    // These two come after `showPlayCollapseGuide`, because `openLayout` creates the layout and
    // hides both marks in it.
    nodeIn(layout_, guideFrame, pointer)->setPosition(boosterPointerAt);
    nodeIn(layout_, guideFrame, freeMark)->setVisible(true);
}

void BoosterGuide::showPlayCollapseGuide(TextId text, Vec2 finger) {
    openLayout(text);
    pointAt(finger, fingerScale);
}

void BoosterGuide::openLayout(TextId text) {
    layout_ = panel_->addChild(make<Layout>(guideLayout), guideZ);
    setTextTonight(layout_, textLabel, text);
    Node* frame = nodeIn(layout_, guideFrame);
    setAllVisible({nodeIn(frame, pointer), nodeIn(frame, freeMark)}, false);
    fitToBox(setTextTonight(nodeIn(frame, freeMark), freeCaptionLabel, freeCaption), freeCaptionBox);
    addRig(nodeIn(layout_, figurePlace), figureRig, figureScale);
    layout_->play(opening);
}

void BoosterGuide::pointAt(Vec2 place, float scale) {
    finger_ = addRig(dialog_, fingerRig, scale);
    finger_->setZOrder(fingerZ);
    finger_->setRotation(fingerTurn);
    finger_->setPosition(place);
}

// True makes the booster row grant the tapped booster. Without a booster guide `guided_` is empty
// and equals no kind, so the tap is left to the row.
bool BoosterGuide::takesTap(Kind kind) {
    if (guided_ != kind) return false;
    guided_.reset();
    if (kind == Kind::addBubbles) Key::addThreeBubbles.set(true);
    close();
    return true;
}

// Leaves `guided_` empty, so taps on boosters do not end this guide.
void BoosterGuide::showOffer(Node* offer, Vec2 finger, float scale, bool withCaption, Callback tapped) {
    if (isShown()) return;
    openLayout(offerText);
    nodeIn(layout_, "hand_box")->setVisible(withCaption);
    Widget* button = onTap(layout_, offerButton,
                           [this, tapped = std::move(tapped)] {
                               // Disabled before the callback runs, so that a quick second tap
                               // cannot call it again.
                               nodeIn<Widget>(layout_, offerButton)->setEnabled(false);
                               tapped();
                           },
                           {.click = false});
    // The offer and this button have different parents, so the position goes through world
    // coordinates to lay one over the other.
    button->setPosition(layout_->toLocal(offer->worldPosition()));
    button->setVisible(true);
    // Of the two offers, the watch offer's guide is the one with a caption; it moves the pointer by that offer.
    if (withCaption) nodeIn(layout_, guideFrame, pointer)->setPosition(watchPointerAt);
    pointAt(finger, scale);
}

// The finger vanishes at once and the layout plays its last frames. Until these are over
// `isShown()` stays true, which keeps a new guide from starting.
void BoosterGuide::close() {
    if (!isShown()) return;
    finger_->setVisible(false);
    layout_->play(closing);
    layout_->after(closing.seconds(), [this] { DelightedPlayLayerGuide(); });
}

void BoosterGuide::DelightedPlayLayerGuide() {
    if (!isShown()) return;
    guided_.reset();
    std::exchange(finger_, nullptr)->removeFromParent();
    std::exchange(layout_, nullptr)->removeFromParent();
}
