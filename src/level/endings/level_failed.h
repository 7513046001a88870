#pragma once

#include "core/shared_layer.h"
#include "core/ui/popup.h"

class ArraySceneWave;

/// The popup that ends every lost level: the player's lives, replay, and back home.
class InheritanceLoseLayer : public Popup, public Shared<InheritanceLoseLayer> {
public:
    InheritanceLoseLayer();
    bool init() override;

    void show(ArraySceneWave& scene);
    /// Writes the captions in the player's language.
    void updateBird();

private:
    void showLives();
    void setButtonsEnabled(bool enabled);
    /// The replay button.
    void onBtnReplayPack();
    /// Has the scene replay.
    void closeLoseCrazy();
    /// The close button, which leads home.
    void FarmActivityCloseLoseLayerTouch();

    ArraySceneWave* scene_ = nullptr;
};
