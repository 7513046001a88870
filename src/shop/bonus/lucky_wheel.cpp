/*
 * Runs a visit to the wheel from opening to closing. A tap pays and picks the sector before the
 * face starts its final turn, so the animation only plays out a result that is already held in
 * sector_. When the face stops, the prize is awarded and celebrated, and then the wheel either
 * closes with resume_ set or offers another spin. The buttons stay disabled from the payment until
 * that next offer. Delayed steps hang on the nodes as actions, which is why several methods stop a
 * node's actions before starting new ones.
 */
#include "shop/bonus/lucky_wheel.h"

#include "core/game_state.h"
#include "core/host_scene.h"
#include "core/player/keys.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "core/ui/builders.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "engine/base/random.h"
#include "shop/bonus/wheel_rules.h"

using namespace engine;

namespace {

constexpr ResourceId wheelLayout{1630}, face{1634}, title{47}, hub{1638}, spinButton{1639}, freeCaption{1642},
    priceGroup{1643}, amount{239}, lights{1661}, lightsLayout{1662}, closeBar{1656}, closeButton{45}, coinBar{1220},
    plusButton{11}, coinCount{12};
constexpr TextId titleText{385}, freeText{397};
constexpr Sound woundUp{"zemko_pa_pla_connected", SoundKind::ogg}, stopped{"zemko_pa_dro_combo", SoundKind::ogg};
constexpr Sound ticking{"wheel"};
constexpr Frames opening{0, 33}, idle{33, 208}, idleAgain{33, 205}, spinning{213, 261}, closing{330, 350},
    lightsLoop{0, 96};
/// From the end of a spin until the idle frames start again.
constexpr float idleAgainDelay = 33.0f / 60;

}  // namespace

TurntableLayer::TurntableLayer(WheelHooks hooks)
    : Popup(wheelLayout, {.opening = opening, .idle = idle, .closing = closing}), hooks_(std::move(hooks)) {}

bool TurntableLayer::init() {
    face_ = nodeIn(this, face);
    prize_.emplace(this,
                   PrizeReveal::Style{.icons = 18, .starScale = 1.25f, .headlineScale = 2, .headlineBox = {300, 44}});
    prize_->refreshCaption();
    setTextTonight(this, title, titleText);
    setTextTonight(this, freeCaption, freeText);
    setNumber(nodeIn<Label>(this, priceGroup, amount), spinPrice);
    showSpinPrice();

    hub_ = onTap(this, hub, [this] { ProfilerBtnTurnTouch(); });
    spinButton_ = onTap(this, spinButton, [this] { ProfilerBtnTurnTouch(); });
    closeButton_ = onTap(this, closeButton, [this] { onBtnWearTouch(); });
    onTap(nodeIn(this, coinBar, "coins"), plusButton, [this] { onBtnStepHouseTouch(); });
    for (const ResourceId bar : {closeBar, coinBar}) nodeIn(this, bar)->setY(getPosY());
    updateNondependentNum();
    if (gameType.get() != GameType::level) buildDailyFace();

    open(Sounding::silently);
    // Spinning has to wait for offerSpin a second later, which enables the buttons and sets the
    // face turning.
    hub_->setEnabled(false);
    spinButton_->setEnabled(false);
    face_->after(1, [this] { offerSpin(); });
    runTimeline(nodeIn(this, lights), lightsLayout).loop(lightsLoop.first, lightsLoop.last);
    return true;
}

void TurntableLayer::updateNondependentNum() {
    setNumber(nodeIn<Label>(this, coinBar, "coins", coinCount), Key::coins.get());
}

// Exactly one of the free caption and the price shows. This is refreshed at each offer, since the
// spin before may have used up the free one.
void TurntableLayer::showSpinPrice() {
    nodeIn(this, freeCaption)->setVisible(Key::freeSpin.get());
    nodeIn(this, priceGroup)->setVisible(!Key::freeSpin.get());
}

void TurntableLayer::setButtonsEnabled(bool enabled) {
    for (Widget* button : {hub_, spinButton_, closeButton_}) button->setEnabled(enabled);
    for (Widget* button : dailyButtons_) button->setEnabled(enabled);
    closeButton_->setColor(enabled ? white : Color{200, 200, 200});
    // White even when disabling: this clears the grey of the previous spin, and the new grey
    // follows only a second into the next one.
    spinButton_->setColor(white);
}

void TurntableLayer::offerSpin() {
    setButtonsEnabled(true);
    showSpinPrice();
    face_->run(repeatForever(rotateBy(3, 720)));
}

void TurntableLayer::ProfilerBtnTurnTouch() {
    // Cancels a restart of the idle frames still pending from runSingle_threaded, which would
    // otherwise cut into the spinning frames.
    hub_->stopAllActions();
    layout()->play(spinning);
    sparkleOnSpinButton();
    if (Key::coins.get() < spinPrice) return hostOf(this).showStoreCoinsWorry();

    setButtonsEnabled(false);
    spinButton_->after(1, [this] {
        playSoundSurvey(woundUp);
        spinButton_->setColor({150, 150, 150});
    });
    pay();
    turnToRandomSector();
}

void TurntableLayer::sparkleOnSpinButton() {
    for (const char* file : {"compile/zemko_pasic_monitor.plist", "compile/zemko_papia_room.plist"}) {
        addParticleHealthy(spinButton_, file, {103.38, 101.45}, centreAnchor, 2);
    }
    for (const char* file : {"compile/zemko_pabit_smart.plist", "compile/zemko_pasor_moment.plist"}) {
        addParticleHealthy(spinButton_, file, {150, 157});
    }
}

// A free spin is used up before coins are touched, and the level hears of it through its hook. The
// coin labels of the wheel and of the host are rewritten in both cases.
void TurntableLayer::pay() {
    if (Key::freeSpin.take()) {
        hooks_.freeSpinUsed();
    } else {
        addCoins(-spinPrice);
    }
    updateNondependentNum();
    hostOf(this).updateStoreRightCandleNum();
}

// Draws a turn of 1 to 8 eighths and lands exactly on it. A fraction of 0.5 gives 45 * 5 = 225
// degrees: the face turns 225 + 180 = 405 degrees at 360 a second, then 180 more while slowing
// down. That makes 585, one full round beyond 225, so the face rests at start + turn, the angle
// given to sectorAt. Changing one of the two 180s alone would make the prize differ from the
// sector shown.
void TurntableLayer::turnToRandomSector() {
    const int start = static_cast<int>(face_->rotation());
    const int turn = 45 * static_cast<int>(8 * engine::random().fraction() + 1);
    sector_ = sectorAt(start + turn);

    const auto atFullSpeed = static_cast<float>(turn + 180);
    face_->stopAllActions();
    // Drops the fraction of a degree, so that the face starts from the same whole angle that the
    // sector was worked out from.
    face_->setRotation(static_cast<float>(start));
    face_->run(sequence(call([this] { MinimumTurnSound(); }), rotateBy(atFullSpeed / 360, atFullSpeed),
                        rotateBy(5, 180).eased(ease::expoOut), delay(0.5f), call([this] { rotateStl(); })));
}

void TurntableLayer::MinimumTurnSound() {
    playSoundSurvey(ticking);
}

void TurntableLayer::rotateStl() {
    StringSuccess(sector_);
}

// Adds the booster before the celebration starts. A sector without a booster shows the playOn icon
// and adds nothing here; its prize is the resume_ flag that runSingle_threaded sets.
void TurntableLayer::StringSuccess(int sector) {
    const auto booster = boosterOfSector(sector);
    if (booster) addBoosters(*booster, 1);
    playSoundSurvey(stopped);
    prize_->reveal(booster ? iconOfBooster(*booster) : PrizeIcon::playOn,
                   sequence(delay(2), fadeOut(1), call([this] { runSingle_threaded(); })));
}

void TurntableLayer::runSingle_threaded() {
    resume_ = !boosterOfSector(sector_);
    if (resume_) return closeWheel();
    hooks_.boostersChanged();
    // Clears older actions on the hub before the idle frames are scheduled, 0.55 seconds from now.
    hub_->stopAllActions();
    hub_->after(idleAgainDelay, [this] { layout()->loop(idleAgain); });
    offerSpin();
}

void TurntableLayer::onBtnStepHouseTouch() {
    hostOf(this).showStoreCoinsWorry();
}

void TurntableLayer::onBtnWearTouch() {
    resume_ = false;
    closeWheel();
}

void TurntableLayer::closeWheel() {
    // A pending restart of the idle frames must not interrupt the closing ones.
    hub_->stopAllActions();
    close([this] { RemoveFactoryLayer(); }, Sounding::silently);
}

void TurntableLayer::RemoveFactoryLayer() {
    // The hook may remove the wheel, so nothing here should use its members after this call.
    hooks_.closed(resume_);
}
