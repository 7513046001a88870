/*
 * Keeps a table of scene factories and leads from one scene to the next. The transition scene
 * holds the loading layout while, frame by frame, it parses ahead and gets the target's pictures
 * ready; when its wait is over it fades to what the factory builds. `fadeToScene` and
 * `readySceneAhead` use the same table without the stop in between. A target has to be registered
 * before any of them can do something for it.
 */
#include "app/transition_scene.h"

#include <map>

#include "core/screen.h"
#include "core/ui/layout.h"
#include "engine/anim/parse_ahead.h"
#include "engine/gfx/pictures.h"
#include "engine/scene/stage.h"

namespace {

constexpr ResourceId loadingLayout{843};
constexpr ResourceId normalBackdrop{845};
constexpr ResourceId normalForeground{846};
constexpr ResourceId tallBackdrop{847};
constexpr ResourceId tallForeground{848};
constexpr int heldFrame = 150;

/// A frame of each texture of the loading layout. They are made ready again as each scene arrives, so that the next
/// change finds them, however many textures the scene between has drawn.
const std::vector<std::string> loadingPictures{"dawn_sky", "dawn_valley", "title", "rays", "dawn_bamboo", "panda_arm"};

constexpr float coldStartWait = 3;
constexpr float ordinaryWait = 0.5f;
constexpr float fadeSeconds = 0.5f;

struct Factory {
    std::function<engine::Scene*()> build;
    std::function<std::vector<std::string>()> firstPictures;
};
engine::PerRun<std::map<TargetScenes, Factory>> factories;

void prepareFor(TargetScenes target) {
    const auto factory = factories->find(target);
    if (factory == factories->end()) return;
    // `firstPictures` is optional, and calling an empty `std::function` throws, so it is tested
    // first. The loading pictures are added either way.
    std::vector<std::string> pictures =
        factory->second.firstPictures ? factory->second.firstPictures() : std::vector<std::string>{};
    pictures.insert(pictures.end(), loadingPictures.begin(), loadingPictures.end());
    engine::prepareAhead(pictures);
}

}  // namespace

DestinationSceneNinety* DestinationSceneNinety::sceneWithTwiceScene(TargetScenes target, TransitionMode mode) {
    auto* scene = engine::make<DestinationSceneNinety>();
    scene->initWithTargetGui(target, mode);
    return scene;
}

bool DestinationSceneNinety::initWithTargetGui(TargetScenes target, TransitionMode mode) {
    target_ = target;
    showLoadingLayout();
    setY(getPosY());
    // Assigned by each transition, not only raised: an ordinary one, or a cold start to another
    // target, sets it to false.
    CoachShowEnterAd = mode == TransitionMode::coldStart && target == TargetScenes::home;
    preparePictures();
    // The pictures are tried before the slice, so the frame whose slice finishes the parsing
    // leaves them to the next frame.
    schedule("parse_ahead", 0, [this](float) {
        preparePictures();
        engine::parseAhead().slice();
    });
    const float wait = CoachShowEnterAd ? coldStartWait : ordinaryWait;
    // Halfway, at 1.5 s on a cold start to home and 0.25 s otherwise, the pictures no longer wait
    // for the parser.
    after(wait / 2, [this] { preparePictures(true); });
    after(wait, [this] { scheduleUpdate(); });
    return true;
}

void DestinationSceneNinety::update(float) {
    // Stops the updates along with the parsing, so that the fade is started once and not again on
    // each frame while this scene is still showing.
    unscheduleAll();
    fadeToScene(target_);
}

void DestinationSceneNinety::preparePictures(bool evenWhileParsing) {
    // Several callers try this: the scene's start, each frame and the halfway timer. The flag lets
    // only the first successful try through.
    if (picturesPrepared_ || !(evenWhileParsing || engine::parseAhead().done())) return;
    prepareFor(target_);
    picturesPrepared_ = true;
}

void DestinationSceneNinety::showLoadingLayout() {
    auto* layout = add<Layout>(loadingLayout);
    layout->pose(heldFrame);
    setAllVisible({nodeIn(layout, normalBackdrop), nodeIn(layout, normalForeground)}, !isTallScreen());
    setAllVisible({nodeIn(layout, tallBackdrop), nodeIn(layout, tallForeground)}, isTallScreen());
}

void changeScene(TargetScenes target) {
    engine::stage().replaceScene(DestinationSceneNinety::sceneWithTwiceScene(target));
}

void fadeToScene(TargetScenes target) {
    const auto factory = factories->find(target);
    if (factory == factories->end()) return;
    // Without a wait, the first half of the fade still shows the scene that leaves. Pictures made ready ahead
    // (`readySceneAhead`) stay as they are.
    prepareFor(target);
    // The target is built only now, so its constructor and `init` see the state at the end of the
    // wait, not at its start.
    engine::stage().replaceScene(factory->second.build(), fadeSeconds);
}

void readySceneAhead(TargetScenes target) {
    prepareFor(target);
}

void registerScene(TargetScenes target, std::function<engine::Scene*()> build,
                   std::function<std::vector<std::string>()> firstPictures) {
    (*factories)[target] = {std::move(build), std::move(firstPictures)};
}
