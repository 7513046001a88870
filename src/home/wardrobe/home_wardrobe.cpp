#include "home/wardrobe/home_wardrobe.h"

#include "home/home_layer.h"

HomeWardrobe::HomeWardrobe(GameMetreLevelModifier& home) : page_(home.add<engine::Layer>()) {
    page_->setVisible(false);
}
