#include "level/level_scene.h"

void ArraySceneWave::bubbleInsteadNotifyShowPassHash(int) {}
void ArraySceneWave::gameGiftWildcardReplayBtn() {}
void ArraySceneWave::AlmostPropNotifyPauseMobile() {}
void ArraySceneWave::piggyBankPaidOut() {}
bool ArraySceneWave::winPanelShows() const {
    return false;
}
