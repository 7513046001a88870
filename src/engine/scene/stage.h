#pragma once

#include <optional>

#include "engine/scene/layer.h"

namespace engine {

/// The screen: its design frame, the running scene and the fade between scenes.
class Stage {
public:
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }

    /// The running scene; null before the first.
    Scene* scene() const { return scene_; }
    /// Takes effect when the step ends, and the last request wins. The old scene then stops and fades to black while
    /// the new one runs and fades in; there is no input during the fade.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    bool fading() const { return fadeElapsed_ < fadeSeconds_; }

    /// Asks the host to end the application.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// For the runtime: advances the fade and carries out a replacement.
    void finishStep();
    /// For the runtime: takes every scene off.
    void clear();
    void draw(Canvas& canvas);

private:
    struct Replacement {
        Ref<Scene> scene;
        float fadeSeconds;
    };

    void replaceNow(const Replacement& replacement);
    /// During a fade: from 0 up to 1 and back.
    double darkness() const;

    Size designSize_{720, 1280};
    Ref<Scene> scene_;
    Ref<Scene> leaving_;
    Weak<Scene> shownLast_;
    std::optional<Replacement> requested_;
    double fadeSeconds_ = 0;
    double fadeElapsed_ = 0;
    bool quitRequested_ = false;
};

Stage& stage();

}  // namespace engine
