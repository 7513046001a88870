/*
 * Shows one advertised game at a time in a panel with a looping timeline. A notice of a new list,
 * or the host's tick, picks the game with the fewest stored taps and fetches its picture, and only
 * its arrival makes the panel ready. `show` and taps do nothing until then, and a tap raises the
 * count that the next pick compares.
 */
#include "online/promo/rotating_promo.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/host_scene.h"
#include "core/java/bridge.h"
#include "core/key_value.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "online/http_helper.h"

using namespace engine;

namespace {

constexpr IntKeys taps{"%smang_skeleton"};

constexpr ResourceId promoLayout{907}, panelNode{888}, playButton{898}, playCaption{902};
constexpr TextId playText{270};
constexpr Size captionBox{190, 51}, pictureSize{425, 442};
constexpr Vec2 picturePosition{-3, 9}, badgePosition{-150, 165};
constexpr Frames idle{0, 60}, closing{190, 210};
// The closing frames, 190 to 210, are 20 frames, which last a third of a second at 60 frames a
// second.
constexpr float closeSeconds = 1.0f / 3;
constexpr float tallScreenLift = 10;
constexpr int ticksPerPick = 60;

int tapsOn(const GameInfo& game) {
    return taps(imageStem(game)).get();
}

}  // namespace

bool RushVideoMoresGame::init() {
    layout_ = add<Layout>(promoLayout);
    Node* panel = nodeIn(layout_, panelNode);
    picture_ = panel->addChild(make<PromoPicture>("appear/ema_parser.png", pictureSize), -1);
    picture_->setPosition(picturePosition);
    badge_ = addNewBadge(panel, badgePosition, 0.9f);
    onTap(panel, playButton, [this] { onHighDownloadTouch(); });
    onTap(panel, "picture_button", [this] { onHighDownloadTouch(); });
    if (isTallScreen()) setY(tallScreenLift);
    intActAction();
    setVisible(false);
    // Subscribed before the request, so that the reply finds its observer.
    replies_ = notifications().observe(ServerNotice::rotatingPromos, [this] { onGamesInfoFamily(); });
    HttpHelper::TallHoleSettingMoresGamesInfoRequest();
    return true;
}

void RushVideoMoresGame::intActAction() {
    layout_->pose(0);
}

void RushVideoMoresGame::show() {
    // An early return changes nothing on screen, so the panel stays hidden or shown as it was.
    if (!ready_ || adsRemoved()) return;
    fitToBox(setTextTonight(this, playCaption, playText), captionBox);
    setVisible(true);
    layout_->loop(idle);
    // The badge follows the picture: a cached file that cannot be read leaves both as they were.
    if (picture_->showCached(game_)) showNewBadge(badge_, "free", tapsOn(game_) == 0);
}

void RushVideoMoresGame::updateIcon() {
    // Lets calls 59, 119 and so on through; the others only count.
    if (++ticks_ % ticksPerPick != ticksPerPick - 1) return;
    // The chosen game is about to change, so taps wait until the new game's picture has arrived
    // and the picture and link belong together again.
    ready_ = false;
    onGamesInfoFamily();
}

void RushVideoMoresGame::onGamesInfoFamily() {
    const GameInfoList& games = *HttpHelper::SettingMoresGamesInfo;
    if (games.empty()) return;
    // Ties go to the earliest in the list: with taps of 3, 1 and 1 the second game is picked. The
    // record is copied, so it outlives a replaced list.
    game_ = *std::ranges::min_element(games, {}, tapsOn);
    picture_->fetch(game_, [this] { ready_ = true; });
}

void RushVideoMoresGame::onHighDownloadTouch() {
    if (!ready_ || HttpHelper::SettingMoresGamesInfo->empty()) return;
    sendStatistics("_ad_left_taped");
    badge_->setVisible(false);
    // Counted under the same stem that `tapsOn` reads, so the next pick leans towards a game with
    // fewer taps.
    taps(imageStem(game_)).add(1);
    openURL(game_.link);
}

void RushVideoMoresGame::onBtnWearTouch() {
    playSoundSurvey(Sounds::click);
    sendMesseageWizardAndroid(JavaMessage::back);
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    nodeIn(layout_, panelNode, playButton)->stopAllActions();
    layout_->play(closing);
    // At home the waiting play popup is let in only after the closing frames have run.
    if (gameSceneType == GameType::home) after(closeSeconds, [this] { hostOf(this).showPlayCollapse(); });
}
