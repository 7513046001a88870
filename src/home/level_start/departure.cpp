/*
 * Sends the level-start message and, on Play, reports the tap and stops the home's schedule before
 * changing the scene.
 */
#include "home/level_start/departure.h"

#include "app/transition_scene.h"
#include "core/host_scene.h"
#include "core/java/bridge.h"
#include "core/player/user_data.h"

void announceLevelStart() {
    sendMesseageWizardAndroid(JavaMessage::levelStarted + UserData::getLevelEnum());
}

void leaveForLevel(HostScene& home) {
    sendStatistics("game_target_play_taped");
    home.stopSchedule();
    changeScene(TargetScenes::level);
}
