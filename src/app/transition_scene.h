#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/run_variable.h"
#include "engine/scene/layer.h"

enum class TargetScenes { home = 1, level = 2, ballDrop = 5 };
enum class TransitionMode { ordinary = 0, coldStart = 2 };

/// The transition scene, through which changes of scene pass: it shows the loading layout for a moment, then builds
/// the target scene and fades to it.
class DestinationSceneNinety : public engine::Scene {
public:
    /// The start ad is due: raised by a cold start, and cleared by the home scene.
    static inline engine::RunVariable<bool> CoachShowEnterAd;

    /// A new transition scene.
    static DestinationSceneNinety* sceneWithTwiceScene(TargetScenes target,
                                                       TransitionMode mode = TransitionMode::ordinary);
    bool initWithTargetGui(TargetScenes target, TransitionMode mode);

    void update(float seconds) override;

private:
    void showLoadingLayout();
    /// Parsing and copying pictures ahead each take a share of a frame: while the cold start parses, the target's
    /// pictures wait, so that no frame does both, though no longer than half the wait.
    void preparePictures(bool evenWhileParsing = false);

    TargetScenes target_{};
    bool picturesPrepared_ = false;
};

/// Leaves the running scene for `target`, by way of the transition scene, which has the pictures that the target shows
/// first made ready while it waits.
void changeScene(TargetScenes target);
/// Builds `target` now and fades straight to it. Nothing happens for a target that no factory builds.
void fadeToScene(TargetScenes target);
/// Has the pictures that `target` shows first made ready from now on, for a straight fade to it that comes later (as
/// one does once a video has been watched), so that its fade does not wait for them.
void readySceneAhead(TargetScenes target);

/// Says how a target is built, for this run, and, as each change to it starts, names a frame of each texture that it
/// shows as it opens.
void registerScene(TargetScenes target, std::function<engine::Scene*()> build,
                   std::function<std::vector<std::string>()> firstPictures = {});
