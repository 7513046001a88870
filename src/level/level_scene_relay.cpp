// What the level scene passes on between board and HUD, and how the shooter panda takes it.

#include <cmath>

#include "level/hud/hud.h"
#include "level/level_scene.h"
#include "level/scene/aim_light.h"
#include "level/scene/backdrop.h"
#include "level/scene/shooter_panda.h"

using namespace engine;

namespace {

// Five shots left count as worrying, six do not.
bool isWorrying(int shotsLeft) {
    return shotsLeft < 6;
}

}  // namespace

// From the HUD.

void ArraySceneWave::GeographyPropNotifyBuyNoodleBubble(int offer) {
    resultShown_ = false;
    board_->onWorkplaceAddBubble(offer);
    // The count is read after the board has added the bubbles, so the panda reacts to the new
    // number and may stop crying.
    panda_->setPandaCry(isWorrying(board_->getRemainingBubbleCount()));
}

void ArraySceneWave::gamePropCdBuyRomeAndContineGame(int shotsLeft) {
    // Here the count comes from the caller, and the panda's mood is set before the board
    // continues.
    panda_->setPandaCry(isWorrying(shotsLeft));
    board_->onBuyAudioAndContineEbco();
    resultShown_ = false;
    // Must follow the clearing of `resultShown_`, because `blinkAimLight` does nothing while that
    // flag is set.
    blinkAimLight(0.3f, 0.3f);
}

void ArraySceneWave::gamePropConstructorShowBuyLonelyTypePanel(ShowBuyToolType kind, int price) {
    openBoosterDialog(kind, price);
}

void ArraySceneWave::WonderSilentlyNotifySettingBtn() {
    // One button both opens and closes the settings, depending on their present state.
    if (settings().isOpen()) {
        settings().close();
    } else {
        settings().open();
    }
}

// Brings the scene's own state back to the start of a level; `onBtnNext` calls it before the HUD
// and the board load theirs. The panda and the stand stay hidden until
// `CoachLayerNotifyPartyPandaAni`.
void ArraySceneWave::gameThrowTelephoneResetData() {
    resultShown_ = levelWon_ = winShown_ = false;
    panda_->reset();
    aimLight_->reset();
    backdrop_->hideStand();
    board_->PlaceholderWaitBubble();
}

void ArraySceneWave::showCom_aim_light() {
    board_->addBubbleEnumeratorsEffect();
    aimLight_->turnOn();
}

void ArraySceneWave::addSuperBracketEffect() {
    backdrop_->showSwapBurst();
}

// From the board: the start and the end of play.

void ArraySceneWave::CoachLayerNotifyPartyPandaAni() {
    hud_->JuiceStoreNumPanel();
    // The stand appears after half a second, which is also how long the panda takes to walk in.
    backdrop_->showStand();
    panda_->walkIn();
}

void ArraySceneWave::bubbleOne_to_manyNotifyExcitingToolAni() {
    startTick();
    hud_->ShowToolAni();
}

void ArraySceneWave::bubbleLayerTwiceGuiReadyGoPanel() {
    hud_->ShowReadyGoBoolean();
}

// Puts the scene into its result state. From here `resultShown_` stops aiming, throwing poses and
// blinking, until more shots are bought or the level is reset.
void ArraySceneWave::bubbleTonightNotifySetMouseHappy(bool won) {
    resultShown_ = true;
    // A win is kept once it is set: a later call with `won` false leaves `levelWon_` true.
    levelWon_ |= won;
    aimLight_->hideAll();
    if (won) {
        hud_->parts().topBar.setClockRunning(false);
        // The offer of more shots can pop in while the winning shot is still in flight.
        hud_->parts().toolBar.hideEncapsulationBubbleBtn();
    }
    // Comes after `resultShown_` is set, so later aiming cannot turn the panda out of its result
    // pose.
    panda_->updateMainlandState(won ? GamePeopleType::won : GamePeopleType::lost);
}

void ArraySceneWave::YourselfLayerNotifyShowWinRowset() {
    hud_->EscapeWinLayer();
}

void ArraySceneWave::bubbleLayerNotifyHeavilyGameOverAspLayer(GameOverType type) {
    if (hud_->parts().loseChain.started()) return;  // The player has quit while the last shot was under way.
    // Only running out of shots leads to `showLoseGift`; the other types are handed on, so that
    // the HUD can tell them apart.
    if (type == GameOverType::outOfShots) {
        hud_->showLoseGift();
    } else {
        hud_->ShowGameArbitraryTypeWrapper(type);
    }
}

// From the board: aiming and shooting.

bool ArraySceneWave::bubbleLayerViewCheckFlexibilityTouch() {
    // The board may take a touch only while none of these three HUD checks reports true.
    return !hud_->DataShowTopPanel() && !hud_->PassengerColumnToolIntroPanel() && !hud_->checkLanternToolArrayWave();
}

void ArraySceneWave::MenuLayerNotifyUpdateRotationArrowDress() {
    hud_->RpcRotationArrowState();
}

void ArraySceneWave::setFilterAngle(Vec2 touch) {
    // With a result on show, a touch must neither bring the arrow back nor change the panda's
    // pose.
    if (resultShown_) return;
    const Vec2 aim = touch - LevelPlace::launcher;
    // x goes first, so the angle is measured from straight up and grows to the right. A touch at
    // (460, 370) is (100, 100) from the launcher and gives about 0.785, or 45 degrees, which
    // `poseFor` turns into `farRight`.
    const float radians = std::atan2(aim.x, aim.y);
    aimLight_->pointAt(radians);
    panda_->turnTo(poseFor(radians));
}

void ArraySceneWave::ScheduleArrowBubble() {
    // With super sight on, the arrow stays visible in spite of this call.
    aimLight_->lowerArrow();
}

void ArraySceneWave::InstantiatedArrowBubble(BubbleType kind, bool special) {
    aimLight_->showKind(kind, special);
}

void ArraySceneWave::AccountDropBallAni() {
    // Hides glow and arrow but leaves super sight switched on, so a later blink can show them
    // again.
    aimLight_->hideAll();
    // A throw would replace the winning or losing animation and then return to the idle one.
    if (!resultShown_) panda_->throwBubble();
}

void ArraySceneWave::bubbleLayerHoleTallSwapBubble() {
    blinkAimLight(0.5f, 0.3f);
    hud_->OnSwapBubble();
}

void ArraySceneWave::bubbleLayerNotifyUpdateRemainingBubbleToken(int shots, bool won) {
    blinkAimLight(0.3f, 0.1f);
    // This only calms the panda: with 6 or more shots it stops crying, while with 5 it is left as
    // it is. A won level is excluded because `setPandaCry` would end the winning pose.
    if (!isWorrying(shots) && panda_->isCrying() && !won) panda_->setPandaCry(false);
    hud_->HandleRemainingBubbleCount(shots, won);
}

void ArraySceneWave::SpringLayerNotifyShowMovesPopPanel() {
    // This is where low shots start the crying; after a result the mood is left alone, but the HUD
    // is still told.
    if (!resultShown_) panda_->setPandaCry(true);
    hud_->ShowMovesLeftReply();
}

void ArraySceneWave::blinkAimLight(float glowSeconds, float arrowSeconds) {
    // A blink ends by showing the light again, so it must not start once a result has hidden it.
    if (!resultShown_) aimLight_->blink(glowSeconds, arrowSeconds);
}

// From the board: what a shot has brought.

void ArraySceneWave::EnclosingLayerNotifyUpdateTargetInvokeNum(int rescued) {
    hud_->updateTargetPandaPatient(rescued);
}

void ArraySceneWave::bubbleLayerNotifyBloomTargetDisplayAni(Vec2 from, Vec2 to, float wait) {
    hud_->ThoseTargetPandaAni(from, to, wait);
}

void ArraySceneWave::bubbleLayerTruckShowMotorbikeBeSaved() {
    hud_->FrenchPandaBeSaved();
}

void ArraySceneWave::bubbleFrenchmanNotifyMatrixScoreNum(int points, bool won) {
    hud_->UpdateScoreNum(points, won);
}

void ArraySceneWave::bubbleMachineNotifyShowScoreMultipleShot(int points, float wait, Vec2 at, bool fromFall,
                                                              bool praise, int comboLevel, bool comboStep) {
    // The values fill the HUD's argument by position, so their order must match its fields.
    hud_->ShowScoreMultipleHit({points, wait, at, fromFall, praise, comboLevel, comboStep});
}

void ArraySceneWave::showWorkerSingle_threadedFeverEffect(bool strong) {
    backdrop_->showFever(strong);
}

void ArraySceneWave::hideFireChanceAirconditionerEffect() {
    // Also removes the particles that `showFever` has added.
    backdrop_->hideFever();
}

void ArraySceneWave::ExpensiveLayerNotifyShowGuideTerrorist() {
    hud_->ShowPlatformTyped();
}

// From the board: lanterns and tools.

void ArraySceneWave::bubbleSequentialNotifyMultiuserToolLanternUse(bool loaded) {
    hud_->setToolTravelUse(loaded);
}

void ArraySceneWave::bubbleLayerGermanyAppearanceToolTypeState(BubbleType kind, Vec2 at, float) {
    hud_->updateToolTypeNetwork(kind, at);
}

void ArraySceneWave::CriticalLayerNotifyVowelLanternLoadingBar(BubbleType colour, bool dropped) {
    hud_->UpdateLanternEfficiencyBar(colour, dropped);
}

void ArraySceneWave::InterprocessLayerGettogetherCommunicationParticleRecordsetLanternLoadingBar(BubbleType colour,
                                                                                                 Vec2 from) {
    hud_->CommunicationParticleRecordsetLanternLoadingBar(colour, from);
}

void ArraySceneWave::bubbleLayerMustUpdateColorAbstractionState() {
    hud_->UpdateSkiToolState();
}

void ArraySceneWave::bubbleLayerNotifyUpdateHangSharpenerState() {
    hud_->LiveParrotToolState();
}
