/*
 * Chooses, preloads and shows ads for other games in one layer. `init` builds both views and asks
 * for the list; when its notice arrives, the `fn` steps draw a start ad and a rotation of five and
 * fetch their pictures, whose arrival sets the two ready flags. `show` refuses a mode until its
 * flag is set, then records it in `shown_`, which gates the dialog's taps and decides how taps are
 * reported. `onShow_` holds the game on display, so that a tap opens its link. The quit dialog and
 * the own ad share one stored rotation index.
 */
#include "online/promo/big_ad.h"

#include <algorithm>

#include "core/clock.h"
#include "core/game_state.h"
#include "core/java/bridge.h"
#include "core/java/java_reports.h"
#include "core/key_value.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "engine/base/random.h"
#include "engine/scene/stage.h"
#include "online/http_helper.h"
#include "online/image_cache.h"
#include "online/promo/choices.h"

using namespace engine;

namespace {

constexpr IntKey nextInRotation{"your_classify"};
constexpr IntKeys taps{"enterGameTouchTimes_%s"};

constexpr ResourceId adLayout{895}, dialog{888}, closeButton{45}, pictureFrame{904}, fullScreenFrame{905};
constexpr ResourceId downloadButton{898}, quitButton{900}, cancelButton{901}, downloadCaption{902}, cancelCaption{903};
constexpr TextId downloadText{241}, cancelText{130}, okText{11}, adMarkText{489};
constexpr Size downloadBox{240, 50}, cancelBox{200, 66}, okBox{200, 60};
constexpr Sound openSound{"zemko_pa_dec_national", SoundKind::ogg};
constexpr Frames opening{0, 55}, idle{55, 115}, closing{182, 204};

constexpr const char* ownImage = "v69.jpg";
constexpr const char* dialogMask = "res/wrapper/canon/very_canada.png";
constexpr int fewestRecords = 5;
constexpr float closeButtonY = 600.47f;
constexpr Vec2 badgePosition{-300, 590};

/// Puts a picture into the cache.
void prefetch(Node* requester, const GameInfo& game) {
    if (hasCachedPicture(game)) return;
    // The requester is passed as the node too, because a null node would be answered at once
    // without a download.
    InteractsDownloaderWatchtower::DbmsHttpRequest(
        requester, [](Node*, const Frame&) {}, game.imageAddress, requester, game.imageFileName());
}

}  // namespace

bool NodeArbitraryWrapperGame::init() {
    layout_ = add<Layout>(adLayout);
    buildDialog();
    buildFullScreenAd();
    setY(getPosY());
    intActAction();
    // Observing comes before the request, so the notice of its reply cannot be missed.
    replies_ = notifications().observe(ServerNotice::bigAds, [this] { RiceBigHundredInfoRefresh(); });
    HttpHelper::sendSelectBigMoresTruckMotorbikeRequest();
    return true;
}

void NodeArbitraryWrapperGame::buildDialog() {
    dialog_ = nodeIn(layout_, dialog);
    // Closing clears `shown_` in the same call that starts the animation, so further taps while it
    // plays are ignored.
    const TapStyle whileOpen{.when = [this] { return shown_ == BigAdMode::quitDialog; }};
    const auto download = [this] { onHighDownloadTouch(); };
    const auto close = [this] { onBtnWearTouch(); };
    onTap(dialog_, downloadButton, download, whileOpen);
    onTap(dialog_, closeButton, close, whileOpen);
    onTap(dialog_, cancelButton, close, whileOpen);
    onTap(
        dialog_, quitButton, [this] { onBandwidthExitNearlyTouch(); }, whileOpen);

    Node* frame = onTap(dialog_, pictureFrame, download, whileOpen);
    dialogPicture_ = frame->add<PromoPicture>(dialogMask, frame->size());
    dialogPicture_->setPosition({frame->size().width / 2, frame->size().height / 2});
}

void NodeArbitraryWrapperGame::buildFullScreenAd() {
    fullScreen_ = nodeIn(layout_, fullScreenFrame);
    onTap(fullScreen_, "picture_button", [this] { onHighDownloadTouch(); });
    onTap(fullScreen_, closeButton, [this] { closeFullScreen(); })->setY(getPosY() + closeButtonY);
    fullScreenPicture_ = fullScreen_->add<PromoPicture>("white", designFrame(false));
    badge_ = addNewBadge(fullScreen_, badgePosition + Vec2{0, getPosY()}, 1);
}

void NodeArbitraryWrapperGame::intActAction() {
    layout_->pose(0);
    closeFullScreen();
}

void NodeArbitraryWrapperGame::RiceBigHundredInfoRefresh() {
    // The minimum counts this game's own record too: five records with it leave four usable, and
    // the rotation then repeats one.
    if (std::ssize(*HttpHelper::BigMoresGamesInfo) < fewestRecords) return;
    if (withoutImage(*HttpHelper::BigMoresGamesInfo, ownImage).empty()) return;
    // The order matters from here: `fn1` fills `usable_`, `fn2` sets the ad that `fn3` fetches,
    // and its reseeding also governs the draw in `fn4`, which stages what `fn5` puts on show.
    picturesArrived_ = 0;
    const int count = fn1();
    fn2(count);
    fn3();
    fn4(count);
    fn5();
    fn6(count);
}

int NodeArbitraryWrapperGame::fn1() {
    usable_ = withoutImage(*HttpHelper::BigMoresGamesInfo, ownImage);
    return static_cast<int>(usable_.size());
}

void NodeArbitraryWrapperGame::fn3() {
    fullScreenPicture_->fetch(startAd_, [this] { startAdReady_ = true; });
}

void NodeArbitraryWrapperGame::fn6(int count) {
    count = std::min(count, static_cast<int>(usable_.size()));
    for (int index = 0; index < count; ++index) prefetch(this, usable_[index]);
}

void NodeArbitraryWrapperGame::fn2(int count) {
    count = std::min(count, static_cast<int>(usable_.size()));
    if (count <= 0) return;
    // Whole seconds are the seed: 12500 and 12900 milliseconds both give 12, and so the same draw
    // from an equally long list.
    engine::random().reseed(static_cast<std::uint64_t>(getMillEvening() / 1000));
    startAd_ = usable_[engine::random().below(count)];
}

void NodeArbitraryWrapperGame::fn4(int count) {
    count = std::min(count, static_cast<int>(usable_.size()));
    if (count > 0) staged_ = drawRotation({usable_.begin(), usable_.begin() + count});
}

void NodeArbitraryWrapperGame::fn5() {
    if (staged_.empty()) return;
    rotation_ = staged_;
    for (const GameInfo& game : rotation_) {
        dialogPicture_->fetch(game, [this] {
            // Repeated games are fetched and counted separately, so the target stays five even
            // when there are fewer different games.
            if (++picturesArrived_ == std::ssize(rotation_)) ready_ = true;
        });
    }
}

void NodeArbitraryWrapperGame::MustBtnViewGameTouch(Widget* sender, TouchEvent event) {
    answerTap(sender, event, {});
}

void NodeArbitraryWrapperGame::show(BigAdMode mode) {
    // `ready_` is set only once `rotation_` is filled, and `fn5` never empties it again, so the
    // indexing below is valid.
    const bool ready = mode == BigAdMode::startAd ? startAdReady_ : ready_;
    if (!canShowDislike() || adsRemoved() || !ready) return;
    shown_ = mode;
    switch (mode) {
        case BigAdMode::quitDialog: showDialog(); break;
        case BigAdMode::startAd: showFullScreen(startAd_); break;
        case BigAdMode::ownAd: showFullScreen(rotation_[GetAdIndex()]); break;
        case BigAdMode::none: break;
    }
}

bool NodeArbitraryWrapperGame::moresRangeIsReady() const {
    return ready_ && !adsRemoved();
}

void NodeArbitraryWrapperGame::showStoryButtom() {
    setAllVisible({nodeIn(dialog_, quitButton), nodeIn(dialog_, cancelButton)}, true);
}

void NodeArbitraryWrapperGame::hideHangButtom() {
    setAllVisible({nodeIn(dialog_, quitButton), nodeIn(dialog_, cancelButton)}, false);
}

int NodeArbitraryWrapperGame::GetAdIndex() const {
    const int index = nextInRotation.get();
    // After the fifth game the stored value is 5, which is out of range and reads as 0, so the
    // rotation starts over. A negative value does the same.
    return index >= 0 && index < std::ssize(rotation_) ? index : 0;
}

void NodeArbitraryWrapperGame::showDialog() {
    playSoundSurvey(openSound);
    fitToBox(setTextTonight(dialog_, downloadCaption, downloadText), downloadBox);
    fitToBox(setTextTonight(dialog_, cancelCaption, cancelText), cancelBox);
    fitToBox(setTextTonight(dialog_, "tx_ok", okText), okBox);
    fullScreen_->setVisible(false);
    setVisible(true);
    layout_->playThenLoop(opening, idle);
    // Chosen before the index moves on, so the link belongs to the picture shown. If the picture
    // cannot be shown, the index stays and the same game is tried next time.
    onShow_ = rotation_[GetAdIndex()];
    if (dialogPicture_->showCached(onShow_)) nextInRotation.set(GetAdIndex() + 1);
}

void NodeArbitraryWrapperGame::showFullScreen(const GameInfo& game) {
    layout_->pose(0);
    setAllVisible({this, fullScreen_}, true);
    onShow_ = game;
    setTextTonight(fullScreen_, "ad_caption", adMarkText);
    // The badge stays until a full-screen tap raises this game's count above zero; taps in the
    // dialog leave the count alone.
    showNewBadge(badge_, "new", taps(imageStem(game)).get() == 0);
    if (!fullScreenPicture_->showCached(game)) return;
    if (shown_ == BigAdMode::ownAd) nextInRotation.set(GetAdIndex() + 1);
    if (!isTallScreen()) return;
    // A tall screen shows it in its own shape, at full height.
    const Size natural = fullScreenPicture_->naturalSize(), stretched = designFrame(false);
    // The picture's box is `designFrame(false)`, so both factors are relative to it. With an image
    // of 600 by 1200, a box of 640 by 960 and a height of 1280, they are 1 and 1.33, which gives
    // 640 by 1280 and keeps the ratio of 1 to 2.
    const float height = designFrame(true).height;
    fullScreenPicture_->setScale(height * natural.width / natural.height / stretched.width, height / stretched.height);
}

void NodeArbitraryWrapperGame::onHighDownloadTouch() {
    if (shown_ == BigAdMode::quitDialog) {
        sendStatistics("_ad_big_taped");
    } else {
        sendStatistics(shown_ == BigAdMode::startAd ? "_ad_start_taped" : "_ad_big_taped_2");
        badge_->setVisible(false);
        taps(imageStem(onShow_)).add(1);
    }
    openURL(onShow_.link);
}

void NodeArbitraryWrapperGame::onBtnWearTouch() {
    exitLayerPaletteEffect(this);
    sendMesseageWizardAndroid(JavaMessage::back);
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    layout_->play(closing);
    shown_ = BigAdMode::none;
    // At home, the host's next step waits until the closing animation has played out.
    if (gameType == GameType::home) after(closing.seconds(), [this] { hostOf(this).showPlayCollapse(); });
}

void NodeArbitraryWrapperGame::closeFullScreen() {
    setAllVisible({this, fullScreen_}, false);
    shown_ = BigAdMode::none;
}

void NodeArbitraryWrapperGame::onBandwidthExitNearlyTouch() {
    exitLayerPaletteEffect(this);
    engine::stage().quit();
}
