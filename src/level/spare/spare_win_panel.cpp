// Operations of the win panel that no flow calls at present.

#include <algorithm>

#include "core/java/rewarded_video.h"
#include "level/level_scene.h"
#include "level/win/doubled_reward.h"
#include "level/win/win_panel.h"
#include "shop/grants/coin_flight.h"

using namespace engine;

namespace {

constexpr int watchPlacement = 11;
constexpr Vec2 belowStar{0, -30};
/// From the start of a star's sequence to its landing, and from there to its chime.
constexpr float leadSeconds = 0.5f, chimeSeconds = 0.6f, sparksSeconds = 0.1f;

void sparkleOn(Node* parent, Vec2 at, std::initializer_list<std::string_view> files) {
    for (const std::string_view file : files) addParticleHealthy(parent, file, at);
}

}  // namespace

void GamePassLayer::DifficultGamePassLayer() {
    if (scene_) scene_->gameGiftWildcardReplayBtn();
}

// The panel stays up for a second after the show is stopped, then hides before the scene goes on.
void GamePassLayer::nextFn() {
    stopShow();
    script_->after(1, [this] {
        setVisible(false);
        scene_->onBtnNext();
    });
}

// flashAsked_ stays set once a request has gone through, so later taps do nothing. A refused
// request leaves it false: the notice appears and the player may try again.
void GamePassLayer::onBtnWatchFlash() {
    if (flashAsked_ || !scene_) return;
    const VideoRequest request{.placement = watchPlacement, .tapEvent = "watch_video_pass_get_P__taped"};
    flashAsked_ = requestVideo(request, script_, {});
    if (!flashAsked_) scene_->showLimitAdsLayer();
}

void GamePassLayer::removeActivateFreeCollectPour() {
    // Loops over a copy, because removing a child changes the list being walked.
    for (Node* overlay : std::vector(overlays_->children())) {
        if (dynamic_cast<DoubledReward*>(overlay)) overlay->removeFromParent();
    }
}

void GamePassLayer::showWonDareParticle(Node* node) {
    sparkleOn(node, node->size().centre(), {"res/software/log_by.plist", "res/software/log_sure.plist"});
}

void GamePassLayer::showWonDareParticle2(Node* node) {
    sparkleOn(node, node->size().centre(), {"res/software/log_savepoint.plist", "res/software/log_derived.plist"});
}

// The star's position is relative to its parent, so this fits a star whose parent shares the
// origin of body_.
void GamePassLayer::showStarQuick(const Node* node) {
    sparkleOn(body_, node->position() + belowStar, {"zemko_pafac_bird.plist", "zemko_parad_audio.plist"});
}

// Two separate actions, since a step placed after an endless turn would never be reached. The
// light turns from the start and is shown after `wait`.
void GamePassLayer::runStarExclusiveRotBoating(Node* light, float wait) {
    light->run(repeatForever(rotateBy(4, 360)));
    light->run(sequence(delay(wait), engine::show()));
}

void GamePassLayer::CoffeeGoldAni(Vec2 from, Vec2 to, int count) {
    flyCoins(this, {.from = from,
                    .to = to,
                    .count = count,
                    .picture = "just/another/than_marshal.png",
                    .trail = "compile/zemko_paexa_iterator.plist"});
}

void GamePassLayer::TvBiggyBankFull() {
    if (scene_) scene_->TvBiggyBankFull();
}

void GamePassLayer::runStarLightRelational(Node* star, float landsAt) {
    star->run(sequence(delay(std::max(landsAt - leadSeconds, 0.f) + chimeSeconds), call([this] { showFlashSound(); }),
                       delay(sparksSeconds), call([this] { showWonDareParticle1(); })));
}

void GamePassLayer::showWinSpine() {
    mascot_->play("win");
    mascot_->queueLoop("standby");
}

void GamePassLayer::SpoonFireworksPlist() {
    // Both files are loaded together, so the first stands for the pair, and once it is there a
    // further call loads nothing.
    if (fireworks_.front()) return;
    fireworks_ = {Plist::load("compile/zemko_paski_grey.plist"), Plist::load("compile/zemko_paful_avenue.plist")};
}
