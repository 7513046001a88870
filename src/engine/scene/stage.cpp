#include "engine/scene/stage.h"

#include <cmath>

#include "engine/scene/scheduler.h"

namespace engine {

void Stage::replaceScene(Scene* scene, float fadeSeconds) {
    if (scene) requested_ = {scene, fadeSeconds};
}

void Stage::finishStep() {
    if (fading()) fadeElapsed_ += stepSeconds + timeSlack;
    if (requested_) replaceNow(*std::exchange(requested_, std::nullopt));
    if (fadeElapsed_ >= fadeSeconds_ / 2) leaving_ = nullptr;
}

void Stage::replaceNow(const Replacement& replacement) {
    if (replacement.scene == scene_) return;
    if (scene_) {
        scene_->leaveStage();
        scene_->cleanUp();
    }
    // A fade that is under way goes on from its present darkness, and a scene that was never seen stays unseen.
    const double darkness = fading() ? this->darkness() : 0;
    if (!leaving_) leaving_ = scene_;
    fadeSeconds_ = replacement.fadeSeconds;
    fadeElapsed_ = darkness * fadeSeconds_ / 2;
    scene_ = replacement.scene;
    scene_->enterStage();
}

double Stage::darkness() const {
    return 1 - std::abs(2 * fadeElapsed_ / fadeSeconds_ - 1);
}

void Stage::clear() {
    if (scene_) scene_->leaveStage();
    *this = Stage();
}

// While the old scene fades out, the new one is rehearsed unseen from the frame after the one that brought it, so that
// the frame which first shows it does no first-time work; and between fades the veil of the next one is. Rehearsals
// come first, while no quad of the frame waits to be drawn.
void Stage::draw(Canvas& canvas) {
    const auto veil = [&](double darkness) {
        DrawContext{canvas, {}, {black, static_cast<float>(darkness)}}.fill({{}, designSize_});
    };
    if (leaving_ && fadeElapsed_ > 0) canvas.rehearse([&] { scene_->render({canvas}); });
    if (!fading()) canvas.rehearse([&] { veil(1); });

    Scene* shown = leaving_ ? leaving_ : scene_;
    if (shown != shownLast_.get()) canvas.sceneChanged();
    shownLast_ = shown;
    if (shown) shown->render({canvas});
    if (fading()) veil(darkness());
}

Stage& stage() {
    static PerRun<Stage> instance;
    return *instance;
}

}  // namespace engine
