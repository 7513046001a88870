#include "host/game/scenes.h"

#include "app/transition_scene.h"
#include "core/player/user_data.h"
#include "core/screen.h"
#include "data/hard_levels.h"
#include "home/home_layer.h"
#include "level/level_scene.h"
#include "level/scene/backdrop.h"
#include "shop/bonus/ball_drop_scene.h"

namespace {

// A frame from each sheet or picture that a scene draws in its first second, so that the transition scene has them
// ready: decoding them when the scene first draws would hold up that frame for a tenth of a second and more.
// The home's list holds what its level-start dialog shows as it opens too, since a tap on Play opens it at once;
// those come first, which the renderer lets go of first.
const std::vector<std::string> homePictures{"home_sky", "home_valley",  "alert_dot",  "open_treasure_blue",
                                            "gift_red", "particle_dot", "bubble_red", "coin"};
// The level's list holds what its win panel shows as it opens too, the booster that a win unlocks among it, since
// the panel opens in the middle of play.
const std::vector<std::string> levelPictures{"bubble_stand", "cannon_base", "bubble_red", "particle_dot",
                                             "coin",         "chest",       "ribbon_red", "ribbon_purple"};
const std::vector<std::string> ballDropPictures{"fair_sky", "fair_ground", "drop_cabinet", "drop_ball", "chest"};

/// The level-start dialog's ribbon and window, whose night look a hard level has, and then the home's own.
std::vector<std::string> homeOpening() {
    std::vector<std::string> pictures{
        "ribbon_red", isHardLevel(UserData::getLevelEnum()) ? "start_window_night" : "start_window_day"};
    pictures.insert(pictures.end(), homePictures.begin(), homePictures.end());
    return pictures;
}

/// The level's own background too, which the level about to open and the screen's height choose.
std::vector<std::string> levelOpening() {
    std::vector<std::string> pictures = levelPictures;
    pictures.push_back(backgroundFile(UserData::getLevelEnum(), isTallScreen()));
    return pictures;
}

}  // namespace

void registerScenes() {
    registerScene(TargetScenes::home, GameMetreLevelModifier::createScene, homeOpening);
    registerScene(TargetScenes::level, ArraySceneWave::createScene, levelOpening);
    registerScene(TargetScenes::ballDrop, GameJackpotScene::createScene, [] { return ballDropPictures; });
}
