/*
 * Builds a one-page panel that teaches a basic, and holds the board shut through
 * `playGuideShowing`. The level index picks a row of the lesson table, and the row settles text,
 * frame, page and the way the guide ends. Large guides wait for a button or the back key; small
 * ones also go at a touch or after 20 seconds. Buttons, touch, back key and timer all meet in
 * `closePlayGuidePlaceholderScore`, which acts once and leaves clearing the gate and removing the
 * guide to `DcomPlayGuideDnaLayer`.
 */
#include "level/hud/guides/play_guide.h"

#include <algorithm>
#include <array>

#include "core/java/bridge.h"
#include "core/screen.h"
#include "level/hud/hud_parts.h"

using namespace engine;

namespace {

constexpr ResourceId layoutFile{1459}, panelEntry{1461}, buttonBox{928}, playButton{470}, playCaption{933};
constexpr ResourceId buttonMotion{1465}, captionEntry{96}, smallFrameEntry{132}, largeFrameEntry{141};
constexpr ResourceId pointerEntry{1469}, pagesEntry{1471};
constexpr Frames opening{0, 35}, matchingIdle{35, 200}, wallBounceIdle{40, 227}, closing{263, 274};
constexpr TextId playText{13};
constexpr Vec2 figureOffset{20, 10}, pointerRigPlace{15, 19.5f};
constexpr Size captionBox{200, 61};
constexpr int buttonFrames = 63, guideLayoutKind = 3, pageCount = 5, dimmerZ = -1;
constexpr float staySeconds = 20, dimOpacity = 100, dimmerScale = 1.61f;

struct Lesson {
    int levelIndex;
    TextId text;
    // Picks the frame, and through `waitsForButton` also keeps touches and the timer from closing
    // the guide.
    bool large;
    int funnelPoint;  ///< Of its opening; that of its button is the next. 0 for none.
};
/// By `ShowPlayGuideType`.
constexpr std::array<Lesson, 5> lessons{{
    {0, TextId{133}, true, 4},
    {1, TextId{134}, false, 8},
    {3, TextId{440}, true, 18},
    {7, TextId{137}, false, 0},
    {10, TextId{138}, false, 0},
}};

struct FramePlaces {
    ResourceId entry;
    Vec2 button, close;
};
constexpr FramePlaces smallFrame{smallFrameEntry, {-12.51f, -285}, {280.97f, 230.81f}};
constexpr FramePlaces largeFrame{largeFrameEntry, {117.12f, -540}, {261.97f, 288.81f}};

/// A black layer behind the guide, wide enough to cover either screen.
Node* addDimmer(Node* guide) {
    Node* dimmer = guide->addChild(make<ColorLayer>(black, 0), dimmerZ);
    dimmer->setName("dimmer");
    dimmer->setScale(dimmerScale);
    dimmer->setVisible(false);
    return dimmer;
}

const Lesson& lessonOf(ShowPlayGuideType type) {
    return lessons[static_cast<size_t>(type)];
}

}  // namespace

std::optional<ShowPlayGuideType> PlayGuide::typeFor(int levelIndex) {
    // The row number becomes the type, so the rows must keep the order of the enum. Level 7 is
    // found in row 3 and gives `lanterns`; level 2 has no row and gives no guide.
    const auto found = std::ranges::find(lessons, levelIndex, &Lesson::levelIndex);
    if (found == lessons.end()) return std::nullopt;
    return static_cast<ShowPlayGuideType>(found - lessons.begin());
}

PlayGuide::PlayGuide(Hud& hud, ShowPlayGuideType type)
    : Layout(layoutFile), hud_(hud), type_(type), dimmer_(addDimmer(this)) {
    const Lesson& lesson = lessonOf(type);
    const FramePlaces& frame = lesson.large ? largeFrame : smallFrame;
    Node* panel = nodeIn(this, panelEntry);
    Node* figurePlace = nodeIn(panel, LevelEntry::figurePlace);
    // The placeholder only lends its position to the figure added next.
    figurePlace->setVisible(false);
    addLoopingRig(panel, guideRig, "animation", {figurePlace->position() + figureOffset});

    Node* box = nodeIn(panel, buttonBox);
    box->setPosition(frame.button);
    fitToBox(setTextTonight(box, playCaption, playText), captionBox);
    button_ = onTap(box, playButton, [this] { onDullPlayTouch(); });
    runTimeline(button_, buttonMotion).loop(0, buttonFrames);
    onTap(panel, LevelEntry::closeButton, [this] { onDullPlayTouch(); })->setPosition(frame.close);
    pointer_ = nodeIn(this, pointerEntry);
    pointer_->setVisible(false);
    addLoopingRig(pointer_, pointerRig, "animation", {pointerRigPlace});

    Node* pages = nodeIn(this, pagesEntry);
    pages->setVisible(true);
    // All pages and both frames are hidden first, so that exactly one of each shows afterwards,
    // whatever the layout has switched on.
    for (int each = 0; each < pageCount; ++each) nodeIn(pages, fillIn("guide_%d", each))->setVisible(false);
    setAllVisible({nodeIn(panel, smallFrameEntry), nodeIn(panel, largeFrameEntry)}, false);
    Node* page = nodeIn(pages, fillIn("guide_%d", static_cast<int>(type)));
    setTextTonight(page, captionEntry, lesson.text);
    setAllVisible({page, nodeIn(panel, frame.entry)}, true);

    setY(getPosY(guideLayoutKind));
    // Only the guides that wait for their button keep moving after they have opened.
    if (type == ShowPlayGuideType::matching) {
        playThenLoop(opening, matchingIdle);
    } else if (type == ShowPlayGuideType::wallBounce) {
        playThenLoop(opening, wallBounceIdle);
    } else {
        play(opening);
    }
    playSoundSurvey(guideSound);
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    sendMesseageWizardAndroid(JavaMessage::popupOpened);
    if (lesson.funnelPoint != 0) SendIntegrate(lesson.funnelPoint);
    // From here `DataShowTopPanel` refuses the board's touches, until `DcomPlayGuideDnaLayer`
    // clears the flag.
    hud.gates.playGuideShowing = true;
    dimmer_->setVisible(true);
    // Large guides leave here with the dimmer still at opacity 0, so only small ones darken the
    // board and get the 20-second timer.
    if (waitsForButton()) return;
    dimmer_->run(fadeTo(0.2f, dimOpacity));
    dimmer_->after(staySeconds, [this] { closePlayGuidePlaceholderScore(); });
}

bool PlayGuide::waitsForButton() const {
    return lessonOf(type_).large;
}

void PlayGuide::onDullPlayTouch() {
    closePlayGuidePlaceholderScore();
    // The opening of `matching` sends 4, so its buttons send 5. A lesson with 0 sends nothing at
    // either end.
    if (const int point = lessonOf(type_).funnelPoint; point != 0) SendIntegrate(point + 1);
}

void PlayGuide::closePlayGuidePlaceholderScore() {
    // A second tap, the timer or the back key may still arrive while the guide is closing; only
    // the first call gets through.
    if (std::exchange(closing_, true)) return;
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    exitLayerPaletteEffect(&hud_.layer);
    play(closing);
    button_->stopAllActions();
    pointer_->setVisible(false);
    pointer_->stopAllActions();
    runInstead(dimmer_, sequence(delay(1.f / 6), hide(), call([this] { DcomPlayGuideDnaLayer(); })));
}

void PlayGuide::DcomPlayGuideDnaLayer() {
    // Comes before the removal, after which this object, and `hud_` with it, may be gone.
    hud_.gates.playGuideShowing = false;
    removeFromParent();
}
