// Operations of the boxes that no flow calls.
#include <array>

#include "core/player/wallet.h"
#include "core/sounds.h"
#include "home/boxes/box_names.h"
#include "home/boxes/progress_boxes.h"
#include "home/home_layer.h"
#include "home/shell/level_launcher.h"
#include "shop/grants/coin_flight.h"

using namespace engine;

void ProgressBoxes::closeGroundLayer() {
    if (!milestoneBox_.everTapped()) home_.launcher().showPlayCollapseAni();
}

void ProgressBoxes::showPlaygroundStarAni(Node* star, int number, float delaySeconds) {
    constexpr Vec2 start{48.56f, 50.98f};
    constexpr std::array<Vec2, 3> arc{{{17.56f, 96.24f}, {53.8f, 109.76f}, {90.04f, 96.24f}}};
    star->setVisible(false);
    star->setScale(0.1f);
    star->setPosition(start);
    const Action rise = spawn(moveTo(0.3f, arc.at(static_cast<std::size_t>(number - 1))), scaleTo(0.3f, 1.1f));
    star->run(sequence(delay(delaySeconds - 0.1f), show(), delay(0.1f), call([] { playSoundSurvey(starAppears); }),
                       rise, scaleTo(0.1f, 1)));
}

void ProgressBoxes::CoffeeGoldAni2(Vec2 from, Vec2 to, int coins) {
    addCoins(coins);
    flyCoins(&home_, {from, to}, [this] { home_.UpdateGoldProcess(0); });
}

void ProgressBoxes::collectFanAni(Vec2 from, Vec2 to) {
    flyCoins(&home_, {.from = from, .to = to, .picture = "star"});
}
