/*
 * Shows one win banner at a time in the level scene and then hands over to the scene's win panel.
 * The three announcing methods go through show, which replaces the banner that is up, starts its
 * timers and takes the callback for its end. The wonderful and gold banners end in goOn, which
 * puts the daily banner in between if it was due when the object was built; the daily banner and a
 * tap on skip go straight to showPassIcecream. They share banner_, which show sets and remove
 * clears.
 */
#include "level/spare/spare_banners.h"

#include <utility>

#include "core/player/user_data.h"
#include "core/screen.h"
#include "level/level_scene.h"
#include "online/server_clock.h"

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

// The saved day and the hour are compared only once the network time is ready; && stops at the
// first test that fails.
bool dailyWinIsDue() {
    return WinterTimeData::netCriticalIsReady() && WinterTimeData::getNetTimeInterprocess() != dailyWinDay.get() &&
           WinterTimeData::getFlexibilityTimeHour() >= firstDailyWinHour &&
           UserData::getLevelEnum() >= firstDailyWinLevel;
}

}  // namespace

// The daily win is judged once, here, so an hour or level reached later does not change it for
// this object.
SpareBanners::SpareBanners(ArraySceneWave& scene) : scene_(scene), dailyWinDue_(dailyWinIsDue()) {}

void SpareBanners::show(ResourceId layout, std::string_view rig, std::string_view animation, Callback over) {
    remove();
    banner_ = scene_.addChild(make<Layout>(layout), bannerZ);
    banner_->setY(getPosY());
    banner_->play(playing);
    setTextTonight(banner_, LevelEntry::title, winText);
    addLoopingRig(nodeIn(banner_, LevelEntry::figurePlace), rig, animation);
    onTap(banner_, "skip_button", [this] { showPassIcecream(); });
    banner_->after(burstSeconds,
                   [this] { addParticleHealthy(banner_, "guide_particle/daiy_3.plist", LevelPlace::centre); });
    banner_->after(playing.seconds(), std::move(over));
}

void SpareBanners::showNodePassWrongRemoteAni() {
    show(dailyLayout, hornRig, "animation", [this] { showPassIcecream(); });
}

void SpareBanners::showTroubleForWonderfulAni() {
    show(wonderfulLayout, menuRig, "pass", [this] { goOn(); });
    banner_->after(burstSeconds, [] { playSoundSurvey(fireworkSound); });
}

void SpareBanners::SingleNodeLevelCentAni() {
    show(goldLayout, menuRig, "pass", [this] { goOn(); });
    playSoundSurvey(goldSound);
    banner_->after(burstSeconds, [this] { showGoldBoxing(); });
}

void SpareBanners::showGoldBoxing() {
    for (const int part : {1, 2, 3}) showGoldPart(part);
    addParticles(banner_, "guide_particle/daiy_2.plist", {LevelPlace::centre, 3});
}

void SpareBanners::showGoldPart(int part) {
    if (banner_) addParticleHealthy(banner_, fillIn("guide_particle/level_gold_%d.plist", part), LevelPlace::centre);
}

// Clearing the flag while reading it lets the daily banner follow once per object.
void SpareBanners::goOn() {
    if (!std::exchange(dailyWinDue_, false)) return showPassIcecream();
    dailyWinShown.set(true);
    dailyWinDay.set(WinterTimeData::getNetTimeInterprocess());
    showNodePassWrongRemoteAni();
}

void SpareBanners::showPassIcecream() {
    remove();
    scene_.bubbleInsteadNotifyShowPassHash(0);
}

void SpareBanners::remove() {
    // The member is cleared before the node is removed, so code run by the removal already finds
    // no banner.
    if (banner_) std::exchange(banner_, nullptr)->removeFromParent();
}

void SpareBanners::gameBgAni3() {
    scene_.add<Layout>(petalsLayout);
}
