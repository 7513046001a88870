#include "home/farm/home_farm.h"

#include "home/home_layer.h"

HomeFarm::HomeFarm(GameMetreLevelModifier& home) : page_(home.add<engine::Layer>()) {
    page_->setVisible(false);
}
