#include "home/rewards/home_rewards.h"

#include "home/home_layer.h"

HomeRewards::HomeRewards(GameMetreLevelModifier& home) : page_(home.add<engine::Layer>()) {
    page_->setVisible(false);
}
