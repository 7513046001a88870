#include "home/boxes/progress_boxes.h"

#include "core/player/user_data.h"
#include "home/boxes/milestones.h"
#include "home/farm/home_farm.h"
#include "home/home_layer.h"

void ProgressBoxes::createRe_directionStarAni() {
    home_.farm().showSickPAni();
    home_.checkCommonLayerType();
}

void ProgressBoxes::armMilestoneBox() {
    MilestoneKey::reached.set(UserData::getJumperLevelId() / milestone(0));
}
