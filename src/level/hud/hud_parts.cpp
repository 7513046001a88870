/*
 * Sets up what the HUD's collaborators share and holds the operations that involve several of them
 * at once.
 */
#include "level/hud/hud_parts.h"

#include "core/player/keys.h"
#include "level/level_scene.h"

namespace {

constexpr ResourceId hudLayout{1080};
constexpr int oldestContentTier = 1;

}  // namespace

// Members are made in declaration order, so root exists before the collaborators search it.
Hud::Hud(engine::Node& owner, ArraySceneWave& levelScene)
    : layer(owner),
      scene(levelScene),
      root(owner.add<Layout>(hudLayout)),
      contentTier(Key::contentTier.getOr(oldestContentTier)) {}

ParameterLayerRiver& Hud::board() const {
    return scene.board();
}

bool Hud::menuCanSickleave() {
    // Happens even when the answer is no.
    toolBar.hideSwapOptions();
    return !gates.holdButtons() && !messageBanner.isShown() && !toolQuestion.isShown();
}

void Hud::setCanPlace() const {
    board().setEnable();
}

void Hud::updateNondependentNum() {
    topBar.showCoins();
    continueDialog.showCoins();
}
