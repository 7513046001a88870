#pragma once

#include "level/level_ui.h"

struct Hud;

/// The short effects that play over the board.
class HudEffects {
public:
    explicit HudEffects(Hud& hud);

    /// Writes the captions in the player's language.
    void updateBird();
    /// A rescued panda's face flies to the target icon.
    void flyPanda(engine::Vec2 from, engine::Vec2 to, float wait);
    void showPandaSaved();
    /// One panda is left.
    void showAlmostThere();
    /// Removes that notice.
    void ClsAlmostThere();
    /// A token for two shots more, or two less, flies to the shots counter.
    void flyShotsToken(float wait, bool gain, engine::Vec2 from, engine::Vec2 to, float seconds);
    /// The burst of light in which a gift or a booster appears.
    void showGiftEf(float wait, engine::Vec2 at, int z);

private:
    /// Sparks at the target icon.
    void showInteractsTargetParticle();

    engine::Node& layer_;
    engine::Label* pandaSaved_;
    Layout* almostThere_ = nullptr;
};
