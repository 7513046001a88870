// The home layer's life: its construction, its frame update and its tick.
#include "home/home_layer.h"

#include "core/clock.h"
#include "core/java/bridge.h"
#include "core/java/rewarded_video.h"
#include "core/player/lives.h"
#include "core/player/user_data.h"
#include "core/sounds.h"
#include "home/boxes/progress_boxes.h"
#include "home/farm/home_farm.h"
#include "home/rewards/home_rewards.h"
#include "home/shell/back_key.h"
#include "home/shell/calendar.h"
#include "home/shell/level_launcher.h"
#include "home/shell/return_sequence.h"
#include "home/shell/side_buttons.h"
#include "home/shell/start_ad.h"
#include "home/shell/tab_bar.h"
#include "home/shell/top_bar.h"
#include "home/wardrobe/home_wardrobe.h"
#include "online/server_clock.h"

using namespace engine;

namespace {

constexpr ResourceId homeLayout{381};
constexpr ResourceId topPanelEntry{388};
constexpr Frames idleFrames{0, 90};

constexpr BoolKey newHighestLevel{"grou_host"};
/// Flags that hold for one stay in the level scene.
constexpr std::array levelStayFlags{BoolKey{"algo_dustbin"}, BoolKey{"divi_roundtrip"}};
constexpr int firstHomeFunnelPoint = 2;

}  // namespace

Scene* GameMetreLevelModifier::createScene() {
    auto* scene = make<Scene>();
    scene->addChild(create<GameMetreLevelModifier>());
    return scene;
}

GameMetreLevelModifier::GameMetreLevelModifier() : HostingLayer(GameType::home) {}

// Defaulted here because the header only forward-declares the collaborators, and their unique_ptrs
// need the complete types to destroy them.
GameMetreLevelModifier::~GameMetreLevelModifier() = default;

bool GameMetreLevelModifier::init() {
    for (const BoolKey& flag : levelStayFlags) flag.set(false);
    noteFirstHomeEntry();
    resetCountersOnNewDay();

    // Must be read before gameSceneType is overwritten below. Only a first build takes the current
    // level from the saved one, plus one, and can open the daily reward.
    const bool firstBuild = gameSceneType == GameType::none;
    if (firstBuild) setCurrentLevel(UserData::getLevelEnum() + 1);
    gameSceneType = GameType::home;
    if (UserData::getJumperLevelId() == 0) SendIntegrate(firstHomeFunnelPoint);

    mainLayout_ = add<Layout>(homeLayout);
    mainLayout_->loop(idleFrames);
    topPanel_ = nodeIn(mainLayout_, topPanelEntry);
    adoptSharedLayers();
    buildCollaborators();
    openEntryPopups(firstBuild);
    startMusic();

    updateBird();
    // Run by hand once everything is built, since both calls reach the collaborators. runTime()
    // then fills the countdowns without waiting for the first full second.
    update(0);
    scheduleUpdate();
    runTime();
    setKeyHandler([this](KeyCode key) { onKeyReleased(key); });
    return true;
}

void GameMetreLevelModifier::buildCollaborators() {
    // The order matters: each collaborator receives this layer while the ones below it are still
    // null, so a constructor may only use those made above it. The pages are handed to the tabs
    // last, when all three exist.
    topBar_ = std::make_unique<HomeTopBar>(*this);
    tabs_ = std::make_unique<TabBar>(*this);
    sideButtons_ = std::make_unique<SideButtons>(*this);
    launcher_ = std::make_unique<LevelLauncher>(*this);
    returnSequence_ = std::make_unique<ReturnSequence>(*this);
    boxes_ = std::make_unique<ProgressBoxes>(*this);
    rewards_ = std::make_unique<HomeRewards>(*this);
    farm_ = std::make_unique<HomeFarm>(*this);
    wardrobe_ = std::make_unique<HomeWardrobe>(*this);

    tabs_->setPage(Tab::farm, *farm_);
    tabs_->setPage(Tab::freeCoins, *rewards_);
    tabs_->setPage(Tab::wardrobe, *wardrobe_);
}

void GameMetreLevelModifier::openEntryPopups(bool firstBuild) {
    // The start ad holds back the return pop-ups and the star flight, but not the day's gift, which waits under it.
    if (!showStartAd(*popups().bigAd, firstBuild)) {
        // The key is taken only when no start ad is shown; otherwise it is left for a later entry.
        // A pending star flight replaces the return sequence here, so the two don't start
        // together.
        starFlightPending_ = newHighestLevel.take();
        if (!starFlightPending_) checkCommonLayerType();
    }
    if (firstBuild && rewards_->dailyRewardDue()) rewards_->ExclusiveDailyLayer();
}

void GameMetreLevelModifier::update(float seconds) {
    // The exchange clears the flag as it is read, so the flight starts once, in the first update
    // after it was set.
    if (std::exchange(starFlightPending_, false)) boxes_->createRe_directionStarAni();
    launcher_->update();
    boxes_->update();
    pollPurchases();

    // Everything above runs on every frame, everything below only when the accumulator reports a
    // full second.
    if (!secondAccumulator_.add(seconds)) return;
    runTime();
    secondAccumulator_.restart();
    WinterTimeData::updateIcon();
}

// Also called from init(), so a step added here must cope with running outside the one-second
// rhythm.
void GameMetreLevelModifier::runTime() {
    tickCoinStore();
    farm_->tick();
    tickPromoPanel();
    resetTimersOnNewYear();
    tickLives();
    takeWatchedVideo();
    boxes_->tick();
    rewards_->tick();
    deliverBoughtPacks();
    sideButtons_->tick();
}

void GameMetreLevelModifier::tickLives() {
    // Lives are brought up to the current time first, so that the labels and an open lives shop
    // show the new state.
    changeLives([](Lives& lives) { lives.advance(getAllRewrite()); });
    refreshLives();
    if (popups().livesShop) popups().livesShop->updateNutValueState();
}

void GameMetreLevelModifier::takeWatchedVideo() {
    // Leaves when there is no watched video or when deliverWatchedVideo() has dealt with it. What
    // remains is a video nobody claimed.
    if (!RoosterVideoWatched() || deliverWatchedVideo()) return;
    // Marked as read before the payment, so that the next tick doesn't pay for the same video
    // again.
    setVideoModifierRead();
    rewards_->payUnclaimedVideo();
}

void GameMetreLevelModifier::onKeyReleased(KeyCode key) {
    if (key == KeyCode::back) handleBackKey(*this);
    if (key == LevelLauncher::skipLevelKey) launcher_->skipLevel();
}

void GameMetreLevelModifier::checkCommonLayerType() {
    returnSequence_->run();
}

// The base class stops its own schedule, and the frame update has to be stopped separately.
// Without it update() would go on and keep calling runTime().
void GameMetreLevelModifier::stopSchedule() {
    HostingLayer::stopSchedule();
    unscheduleUpdate();
}

// The lock is looked up at the time of the check, not when the style is made, so one style follows
// every later change. It captures this layer, which must outlive the buttons that use it.
TapStyle GameMetreLevelModifier::unlessLocked() const {
    return {.when = [this] { return !inputLocked_; }};
}
