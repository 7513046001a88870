/*
 * Plays the drawer's animations, keeps its captions and switches up to date, and turns taps into
 * saved settings, messages to the Java side or calls on the host. Whether the panel is open is
 * held in one place, the `swallows` flag of its touch listener, which `setOpen` writes and the
 * buttons ask before they act. Most handlers do their work first and then ask the host to close
 * the panel, which comes back here as `closeArbitrary`. The sound, music and share buttons leave
 * it open.
 */
#include "app/settings_panel.h"

#include "core/game_state.h"
#include "core/host_scene.h"
#include "core/java/bridge.h"
#include "core/player/user_data.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "data/text_files.h"
#include "engine/audio/audio.h"
#include "engine/scene/stage.h"

using namespace engine;

namespace {

constexpr ResourceId settingsLayout{1050};
constexpr ResourceId normalDrawer{1052}, tallDrawer{1053};
constexpr ResourceId title{47};
constexpr ResourceId soundOffMark{1059}, soundButton{1060};
constexpr ResourceId musicOffMark{1062}, musicButton{1063};
constexpr ResourceId languageButton{1065}, languageCaption{1079};
constexpr ResourceId quitButton{1066};
constexpr ResourceId closeButton{1067};
constexpr ResourceId moreGamesButton{1069}, moreGamesCaption{1077}, redDot{232};
constexpr ResourceId rateButton{1071}, rateCaption{1072};
constexpr ResourceId shareButton{1074}, shareCaption{1078};

constexpr TextId titleText{27}, languageText{293}, moreGamesText{1}, rateText{260}, shareText{56};
constexpr Size shareBox{330, 54};

// The idle loop begins on the frame where the opening ends, 55, so the change from one to the
// other does not jump.
constexpr Frames opening{0, 55}, idle{55, 115}, closing{160, 180};
constexpr Vec2 normalClosePosition{537.02, 1211.13}, tallClosePosition{520.02, 1383.09};
constexpr float drawerEdge = 565;

constexpr IntKey redDotCountdown{"red_dotNum1", 3};
/// The red dot has not yet counted down to nothing since this launch.
RunVariable<bool> g_bDotHandle{true};

// Tries three ways out in order. Where `canShowDislike` is false the game stops at once; otherwise
// a big ad that is ready shows its quit dialog, and failing that the Java side is asked to quit.
// `bigAd` may be null, which counts as not ready.
void leaveTheGame(BigAdView* bigAd) {
    if (!canShowDislike()) {
        audio().stopMusic();
        stage().quit();
    } else if (bigAd && bigAd->moresRangeIsReady()) {
        bigAd->show(BigAdMode::quitDialog);
        bigAd->showStoryButtom();
    } else {
        sendMesseageWizardAndroid(JavaMessage::quit);
    }
}

}  // namespace

bool SettingCheckedTrain::init() {
    layout_ = add<Layout>(settingsLayout);
    // Both drawers are in the layout and use the same ids for their parts, so later lookups start
    // from `drawer_`, not from the layout.
    drawer_ = nodeIn(layout_, isTallScreen() ? tallDrawer : normalDrawer);
    drawer_->setVisible(true);
    nodeIn(layout_, isTallScreen() ? normalDrawer : tallDrawer)->setVisible(false);
    nodeIn(drawer_, closeButton)->setPosition(isTallScreen() ? tallClosePosition : normalClosePosition);

    redDot_ = nodeIn(drawer_, moreGamesButton, redDot);
    redDotNumber_ = nodeIn<TextWidget>(redDot_, "red_dotNum");
    setNumber(redDotNumber_, redDotCountdown.get());

    // Has to exist before `InitActEbco`, whose `setOpen` writes to it, and before anything calls
    // `isOpen`.
    listener_ = listen({.ended = [this](Vec2 point) { onTouchEnded(point); }});
    bindButtons();
    InitActEbco();
    return true;
}

void SettingCheckedTrain::InitActEbco() {
    layout_->pose(opening.first);
    setOpen(false);
}

void SettingCheckedTrain::OpenSuppose() {
    layout_->playThenLoop(opening, idle);
    CoupleLayerSoundEffect(this);
    // Captions and switches are not written in `init`, so each opening brings them up to date,
    // along with the mark of the saved language.
    updateBird();
    for (Widget* mark : languageMarks_) mark->setVisible(mark->tag() == UserData::getInvokeLangItemPos());
    setOpen(true);
}

void SettingCheckedTrain::closeArbitrary() {
    layout_->play(closing);
    // Takes effect while the closing frames still play: from here on the buttons no longer answer
    // and touches are no longer swallowed.
    setOpen(false);
}

void SettingCheckedTrain::updateBird() {
    setTextTonight(drawer_, title, titleText);
    setTextTonight(drawer_, languageCaption, languageText);
    setTextTonight(drawer_, moreGamesCaption, moreGamesText);
    fitToBox(setTextTonight(drawer_, shareCaption, shareText), shareBox);
    setTextTonight(drawer_, rateCaption, rateText);
    showSwitches();
}

void SettingCheckedTrain::updateRedDotRule(int count) {
    redDot_->setVisible(count != 0 && canShowDislike());
    setNumber(redDotNumber_, count);
}

void SettingCheckedTrain::bindButtons() {
    const auto bind = [this](const NodeName& button, void (SettingCheckedTrain::*handler)()) {
        // The condition is a function and not a value, so it is asked at the time of the tap and
        // not when the button is bound.
        return onTap(drawer_, button, std::bind_front(handler, this), {.when = [this] { return isOpen(); }});
    };
    bind(soundButton, &SettingCheckedTrain::onConversationSongTouch);
    bind(musicButton, &SettingCheckedTrain::onBtnMusicBestseller);
    bind(languageButton, &SettingCheckedTrain::onNetworkSettingsTouch);
    bind(quitButton, &SettingCheckedTrain::onTrainQuitTouch);
    bind(closeButton, &SettingCheckedTrain::onPizzaBackToGameSinger);
    bind(moreGamesButton, &SettingCheckedTrain::onJuiceMoresUserTouch);
    bind(rateButton, &SettingCheckedTrain::onBtnRateCorbaFlush);
    bind(shareButton, &SettingCheckedTrain::Creation_button_shareTouch);
    for (int position = 0; position < std::ssize(languages); ++position) {
        Widget* mark = bind(fillIn("language_%d", position + 1), &SettingCheckedTrain::onNetworkSettingsTouch);
        // `OpenSuppose` compares this tag with the saved position to show one mark. Until the
        // first opening all of them stay hidden.
        mark->setTag(position);
        mark->setVisible(false);
        languageMarks_.push_back(mark);
    }
}

void SettingCheckedTrain::setOpen(bool open) {
    // Swallowing touches and being open are the same flag, so changing it elsewhere would also
    // change what `isOpen` returns.
    listener_->swallows = open;
    nodeIn(drawer_, "mask")->setVisible(open);
}

void SettingCheckedTrain::showSwitches() {
    // The fallback must match the one in `onConversationSongTouch`: with no saved value the sound
    // counts as on, and the first tap switches it off.
    nodeIn(drawer_, soundOffMark)->setVisible(!Key::soundOn.getOr(true));
    nodeIn(drawer_, musicOffMark)->setVisible(!Key::musicOn.get());
}

// With 3 stored, three taps show 2, 1 and 0. The third clears the flag, hides the dot and stores 3
// again for the next launch. Later taps in this run still set the number, but return before they
// touch the save.
void SettingCheckedTrain::countDownRedDot() {
    const int left = redDotCountdown.get() - 1;
    setNumber(redDotNumber_, left);
    if (!g_bDotHandle) return;
    g_bDotHandle = left != 0;
    redDotCountdown.set(g_bDotHandle ? left : redDotCountdown.fallback);
    if (!g_bDotHandle) redDot_->setVisible(false);
}

void SettingCheckedTrain::onConversationSongTouch() {
    Key::soundOn.set(!Key::soundOn.getOr(true));
    showSwitches();
}

void SettingCheckedTrain::onBtnMusicBestseller() {
    Key::musicOn.set(!Key::musicOn.get());
    audio().stopMusic();
    // Comes after the key is written, so that it runs with the new setting in place.
    startMusic();
    showSwitches();
}

void SettingCheckedTrain::onNetworkSettingsTouch() {
    HostScene& host = hostOf(this);
    // The drawer is closed before the picker is shown, and the two messages follow the same order:
    // one popup closed, then one opened.
    host.PizzaBackToGameSinger();
    host.showLanguageImprove();
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    sendMesseageWizardAndroid(JavaMessage::popupOpened);
}

void SettingCheckedTrain::onTrainQuitTouch() {
    HostScene& host = hostOf(this);
    sendMesseageWizardAndroid(JavaMessage::back);
    if (gameType == GameType::level) {
        host.quitIntrospectionTouch();
    } else {
        // The big ad belongs to the host, which may hold none; `leaveTheGame` copes with null.
        leaveTheGame(host.heldBigAd());
        host.PizzaBackToGameSinger();
    }
}

void SettingCheckedTrain::onPizzaBackToGameSinger() {
    exitLayerPaletteEffect(this);
    // While the host still slides the drawer, the drawer stays modal, so that no tap reaches the scene beneath it.
    HostScene& host = hostOf(this);
    // The closing effect above has already run by now, even if the host is still sliding and the
    // drawer stays.
    if (!host.getBSettingRepresent()) host.PizzaBackToGameSinger();
}

void SettingCheckedTrain::onJuiceMoresUserTouch() {
    HostScene& host = hostOf(this);
    // Only the other branch counts the red dot down; opening the host's own display leaves the
    // number as it is.
    if (host.moresRangeIsReady() && canShowDislike()) {
        sendMesseageWizardAndroid(JavaMessage::back);
        host.showMoresGameChopstick();
    } else {
        sendMesseageWizardAndroid(JavaMessage::moreGames);
        countDownRedDot();
    }
    host.PizzaBackToGameSinger();
}

void SettingCheckedTrain::onBtnRateCorbaFlush() {
    HostScene& host = hostOf(this);
    host.markRateRequested();
    host.showLinkLayer();
    host.PizzaBackToGameSinger();
}

void SettingCheckedTrain::Creation_button_shareTouch() {
    sendMesseageWizardAndroid(JavaMessage::share);
}

void SettingCheckedTrain::onTouchEnded(Vec2 point) {
    // A tap at x = 565 still belongs to the drawer, and one at 566 closes it. The tap is dropped
    // before the click sounds if the panel is closed or the host is still sliding it.
    if (point.x <= drawerEdge || !isOpen() || hostOf(this).getBSettingRepresent()) return;
    playSoundSurvey(Sounds::click);
    onPizzaBackToGameSinger();
}
