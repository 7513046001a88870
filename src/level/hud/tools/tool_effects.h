#pragma once

#include "level/level_ui.h"

struct Hud;

/// The shows with which boosters take effect.
class ToolEffects {
public:
    explicit ToolEffects(Hud& hud) : hud_(hud) {}

    /// The sound of a tool taking effect.
    void useBottomDestructorTechnologyEffect();
    /// Sparkles at the shots counter (kinds 1 to 3) or at the launcher (4 to 6).
    void WizardPlayToolParticle(int kind);

    /// Super sight flies to the launcher, and turns the aim light on.
    void useMapSuperSightTeamwork();
    /// The extra bubbles fly to the shots counter, and are added. The board stays shut if `lightningFollows`.
    void DirtyToolAdd3ContributionEf(bool lightningFollows);
    /// The lightning flies to the launcher, and strikes.
    void useToolLightningJoin();

private:
    /// Shows a booster in the middle and flies it to `target`, where the three particles from `firstParticle` play.
    void present(std::string_view icon, engine::Vec2 target, int firstParticle, const engine::Action& arrival);

    Hud& hud_;
};
