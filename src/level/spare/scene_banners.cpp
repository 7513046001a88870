// Other ways for the level scene to announce a win, and a few effects, which no flow uses at present.

#include <utility>

#include "core/player/user_data.h"
#include "core/screen.h"
#include "level/level_scene.h"
#include "level/level_ui.h"
#include "level/scene/aim_light.h"
#include "online/server_clock.h"
#include "shop/grants/success_banner.h"

using namespace engine;

namespace {

constexpr ResourceId dailyLayout{1558}, goldLayout{1562}, wonderfulLayout{1577}, petalsLayout{1512};
constexpr IntKey dailyWinDay{"showPassDailyWinDay"};
constexpr BoolKey dailyWinShown{"bShowWDailyWin"};
constexpr TextId winText{118};
constexpr Frames playing{0, 172};
constexpr Sound fireworkSound{"zemko_pa_cas_multidimensional_firework", SoundKind::ogg};
constexpr Sound goldSound{"zemko_pa_hou_cever_first", SoundKind::ogg};
constexpr std::string_view hornRig = "boo_sickleave/panda_blowing_horn/panda_blowing_horn.skel";
constexpr std::string_view menuRig = "boo_sickleave/main_menu/main_menu_panda.skel";
constexpr int bannerZ = 3, firstDailyWinHour = 7, firstDailyWinLevel = 10;
constexpr float burstSeconds = 0.5f;

}  // namespace

// The network time has to be ready before it is read, hence the order of the tests. Any value
// other than the saved one counts as a new day, an earlier one too. Hour 7 and level 10 pass; hour
// 6 or level 9 do not.
bool ArraySceneWave::dailyWinIsDue() {
    return WinterTimeData::netCriticalIsReady() && WinterTimeData::getNetTimeInterprocess() != dailyWinDay.get() &&
           WinterTimeData::getFlexibilityTimeHour() >= firstDailyWinHour &&
           UserData::getLevelEnum() >= firstDailyWinLevel;
}

// `over` runs when the frames of `playing` have run out, and decides what follows. A tap on the
// skip button goes to the win panel without it, so a daily banner that is due is then neither
// shown nor recorded.
void ArraySceneWave::showWinBanner(ResourceId layout, std::string_view rig, std::string_view animation, Callback over) {
    // Keeps at most one banner in the scene, since winBanner_ can hold only one.
    removeWinBanner();
    Layout* banner = addChild(make<Layout>(layout), bannerZ);
    winBanner_ = banner;
    banner->setY(getPosY());
    banner->play(playing);
    setTextTonight(banner, LevelEntry::title, winText);
    addLoopingRig(nodeIn(banner, LevelEntry::figurePlace), rig, animation);
    onTap(banner, "skip_button", [this] { showPassIcecream(); });
    banner->after(burstSeconds,
                  [banner] { addParticleHealthy(banner, "guide_particle/daiy_3.plist", LevelPlace::centre); });
    banner->after(playing.seconds(), std::move(over));
}

void ArraySceneWave::showNodePassWrongRemoteAni() {
    showWinBanner(dailyLayout, hornRig, "animation", [this] { showPassIcecream(); });
}

void ArraySceneWave::showTroubleForWonderfulAni() {
    showWinBanner(wonderfulLayout, menuRig, "pass", [this] { afterWinBanner(); });
    // showWinBanner has just set winBanner_, so it needs no test here.
    winBanner_->after(burstSeconds, [] { playSoundSurvey(fireworkSound); });
}

void ArraySceneWave::SingleNodeLevelCentAni() {
    showWinBanner(goldLayout, menuRig, "pass", [this] { afterWinBanner(); });
    playSoundSurvey(goldSound);
    winBanner_->after(burstSeconds, [this] { showGoldBoxing(); });
}

void ArraySceneWave::showGoldBoxing() {
    for (const int part : {1, 2, 3}) showGoldPart(part);
    if (Layout* banner = winBanner_) addParticles(banner, "guide_particle/daiy_2.plist", {LevelPlace::centre, 3});
}

void ArraySceneWave::showGoldPart(int part) {
    if (Layout* banner = winBanner_) {
        addParticleHealthy(banner, fillIn("guide_particle/level_gold_%d.plist", part), LevelPlace::centre);
    }
}

// The flag is cleared as it is read, so the day's banner follows at most once. Its own ending goes
// to showPassIcecream, not back here, which ends the chain.
void ArraySceneWave::afterWinBanner() {
    if (!std::exchange(dailyWinDue_, false)) return showPassIcecream();
    // Recorded before the banner starts, so one that is skipped still counts as shown.
    dailyWinShown.set(true);
    dailyWinDay.set(WinterTimeData::getNetTimeInterprocess());
    showNodePassWrongRemoteAni();
}

void ArraySceneWave::showPassIcecream() {
    removeWinBanner();
    bubbleInsteadNotifyShowPassHash(0);
}

// Can be called with no banner showing. The pointer is cleared so that the gold methods, which
// test it, add nothing afterwards.
void ArraySceneWave::removeWinBanner() {
    if (Layout* banner = winBanner_) banner->removeFromParent();
    winBanner_ = nullptr;
}

// The leading :: picks the free function; without it the call would find this method and recurse
// without end.
void ArraySceneWave::BaseballGetGoldAni(Node* node) {
    ::BaseballGetGoldAni(node);
}

void ArraySceneWave::gameBgAni3() {
    add<Layout>(petalsLayout);
}

void ArraySceneWave::showMatchingBubbleEf() {
    aimLight_->showMatchingBubbleEf();
}
