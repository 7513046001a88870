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
constexpr Frames opening{0, 35}, idle{35, 200}, closing{263, 274};
constexpr TextId playText{13};
constexpr int buttonFrames = 63, guideLayoutKind = 3;
constexpr float staySeconds = 20, dimOpacity = 100;

struct Lesson {
    int levelIndex;
    TextId text;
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
    Vec2 button, close, figure;
};
constexpr FramePlaces smallFrame{smallFrameEntry, {-12.51f, -285}, {280.97f, 230.81f}, {-255, -425}};
constexpr FramePlaces largeFrame{largeFrameEntry, {117.12f, -540}, {261.97f, 288.81f}, {-225, -610}};

const Lesson& lessonOf(ShowPlayGuideType type) {
    return lessons[static_cast<size_t>(type)];
}

}  // namespace

std::optional<ShowPlayGuideType> PlayGuide::typeFor(int levelIndex) {
    const auto found = std::ranges::find(lessons, levelIndex, &Lesson::levelIndex);
    if (found == lessons.end()) return std::nullopt;
    return static_cast<ShowPlayGuideType>(found - lessons.begin());
}

PlayGuide::PlayGuide(Hud& hud, ShowPlayGuideType type)
    : Layout(layoutFile), hud_(hud), type_(type), dimmer_(nodeIn(this, "dimmer")) {
    const Lesson& lesson = lessonOf(type);
    const FramePlaces& frame = lesson.large ? largeFrame : smallFrame;
    Node* panel = nodeIn(this, panelEntry);
    Node* page = nodeIn(panel, fillIn("guide_%d", static_cast<int>(type)));
    setAllVisible({page, nodeIn(panel, frame.entry)}, true);
    setTextTonight(page, captionEntry, lesson.text);
    addLoopingRig(nodeIn(panel, LevelEntry::figurePlace), guideRig, "animation", {frame.figure});

    nodeIn(panel, buttonBox)->setPosition(frame.button);
    setTextTonight(panel, playCaption, playText);
    runTimeline(onTap(panel, playButton, [this] { onDullPlayTouch(); }), buttonMotion).loop(0, buttonFrames);
    onTap(panel, LevelEntry::closeButton, [this] { onDullPlayTouch(); })->setPosition(frame.close);

    setY(getPosY(guideLayoutKind));
    playThenLoop(opening, idle);
    playSoundSurvey(guideSound);
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    sendMesseageWizardAndroid(JavaMessage::popupOpened);
    if (lesson.funnelPoint != 0) SendIntegrate(lesson.funnelPoint);
    hud.gates.playGuideShowing = true;
    if (waitsForButton()) return;
    dimmer_->run(fadeTo(0.2f, dimOpacity));
    dimmer_->after(staySeconds, [this] { closePlayGuidePlaceholderScore(); });
}

bool PlayGuide::waitsForButton() const {
    return lessonOf(type_).large;
}

void PlayGuide::onDullPlayTouch() {
    closePlayGuidePlaceholderScore();
    if (const int point = lessonOf(type_).funnelPoint; point != 0) SendIntegrate(point + 1);
}

void PlayGuide::closePlayGuidePlaceholderScore() {
    if (std::exchange(closing_, true)) return;
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    exitLayerPaletteEffect(&hud_.layer);
    play(closing);
    runInstead(dimmer_, sequence(fadeOut(1.f / 6), call([this] { DcomPlayGuideDnaLayer(); })));
}

void PlayGuide::DcomPlayGuideDnaLayer() {
    hud_.gates.playGuideShowing = false;
    removeFromParent();
}
