// The HUD's operations that no flow calls at present.

#include "board/board_layer.h"
#include "core/java/rewarded_video.h"
#include "core/player/user_data.h"
#include "level/hud/hud.h"
#include "level/level_scene.h"
#include "shop/boosters/catalogue.h"
#include "shop/grants/coin_flight.h"

using namespace engine;

namespace {

constexpr int flyingSeeds = 10, worthOfSeed = 2, doubleSeedsPlacement = 14;
constexpr float lanternSlide = 150;

}  // namespace

// Without a listener the call has no effect.
void EuropeLayerFifth::closeLoseCrazy() {
    if (parts_.listener) parts_.listener->gameGiftWildcardReplayBtn();
}

// Needs at least one bomb in stock. The click sounds only when the request really goes to the
// listener.
void EuropeLayerFifth::menuBombSurferBack() {
    if (UserData::getInstance()->getBomb() < 1 || !parts_.listener) return;
    playSoundSurvey(Sounds::click);
    parts_.listener->AssociatedPropNotifyBatteryBtn();
}

// Hud::setCanPlace is the counterpart that gives the touches back.
void EuropeLayerFifth::setXslNotTouch() {
    parts_.board().setDisable();
}

void EuropeLayerFifth::onHardlyHideTwoFastTouch() {
    hideFoxPanelCascading();
    parts_.board().showPassIcecreamCli();
}

void EuropeLayerFifth::showFreeLook(Tool tool) {
    parts_.toolBar.button(tool).showFreeInLevel(parts_.toolBar.isFreeInLevel(tool), boosterStock(tool));
}

void EuropeLayerFifth::runLanternToolInheritance(Node* lantern, bool fromLeft) {
    // The two sides mirror each other: the offset is -150 for a lantern from the left and 150 for
    // one from the right.
    bounceIn(lantern, {fromLeft ? -lanternSlide : lanternSlide, 0});
}

void EuropeLayerFifth::collectWhite(Vec2 from, Vec2 to) {
    // The callback adds 10 * 2 = 20 seeds. It holds a reference to the top bar, which must
    // therefore outlive the flight.
    flyCoins(this, {.from = from, .to = to, .count = flyingSeeds},
             [&topBar = parts_.topBar] { topBar.addSeeds(flyingSeeds * worthOfSeed); });
}

void EuropeLayerFifth::CostBtnWatchDoubleEnvironmentTouch() {
    // The listener is tested first because the last condition calls it. The middle one also closes
    // the swap options, even if the board then refuses.
    if (!parts_.listener || !parts_.menuCanSickleave() || !parts_.listener->gameConcurrencyNotifyBtnFunction()) return;
    const VideoRequest request{doubleSeedsPlacement, "14double_seeds", "watch_video_game_double_seeds_taped"};
    // A false result means the video request was not accepted, and the player gets the limit layer
    // instead.
    if (!requestVideo(request, this, {})) parts_.scene.showLimitAdsLayer();
}

void EuropeLayerFifth::movesLeft() {
    playSoundSurvey("zemko_pa_aus_madam", SoundKind::ogg);
}

void EuropeLayerFifth::PdaWinSoundEffect() {
    playSoundSurvey("you_win", SoundKind::ogg);
}
