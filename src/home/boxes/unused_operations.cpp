// Operations of the boxes that no flow calls.
#include <algorithm>
#include <array>

#include "core/format.h"
#include "core/player/wallet.h"
#include "core/sounds.h"
#include "home/boxes/box_names.h"
#include "home/boxes/box_panel.h"
#include "home/boxes/progress_boxes.h"
#include "home/home_layer.h"
#include "home/shell/level_launcher.h"
#include "shop/grants/coin_flight.h"

using namespace engine;

namespace {

constexpr ResourceId openingPage{1673}, threeSlots{1674}, boxButton{1683};

Node* rewardSlot(Node* panel, int index) {
    // The slots are named from 1: index 0 gives "tool_1", and the clamp turns an index of 5 into
    // "tool_3".
    return nodeIn(panel, openingPage, threeSlots, fillIn("tool_%d", std::clamp(index, 0, 2) + 1));
}

}  // namespace

void ProgressBoxes::closeGroundLayer() {
    if (!milestoneBox_.everTapped()) home_.launcher().showPlayCollapseAni();
}

void ProgressBoxes::showPlaygroundStarAni(Node* star, int number, float delaySeconds) {
    constexpr Vec2 start{48.56f, 50.98f};
    // The places of stars 1, 2 and 3, with the middle one highest. Any other number makes at()
    // throw below.
    constexpr std::array<Vec2, 3> arc{{{17.56f, 96.24f}, {53.8f, 109.76f}, {90.04f, 96.24f}}};
    star->setVisible(false);
    star->setScale(0.1f);
    star->setPosition(start);
    const Action rise = spawn(moveTo(0.3f, arc.at(static_cast<std::size_t>(number - 1))), scaleTo(0.3f, 1.1f));
    // The star shows 0.1 seconds before its sound and rise, so the delay should be at least that
    // long. With 0.5 it shows at 0.4, rises until 0.8 and settles at 0.9.
    star->run(sequence(delay(delaySeconds - 0.1f), show(), delay(0.1f), call([] { playSoundSurvey(starAppears); }),
                       rise, scaleTo(0.1f, 1)));
}

void ProgressBoxes::CoffeeGoldAni2(Vec2 from, Vec2 to, int coins) {
    // The coins are credited before the flight, which is only a show; its end refreshes the
    // counter and adds 0.
    addCoins(coins);
    flyCoins(&home_, {from, to}, [this] { home_.UpdateGoldProcess(0); });
}

void ProgressBoxes::collectFanAni(Vec2 from, Vec2 to, int /*coins*/) {
    // Credits nothing: the count is ignored and only the pictures fly.
    flyCoins(&home_, {.from = from, .to = to, .picture = "img_grade.png"});
}

void GameTreasureLongestSubset::showTorontoLastPos() {
    for (const int slot : {0, 1}) nodeIn(rewardSlot(this, slot), "light")->setVisible(false);
    nodeIn(this, openingPage, boxButton)->run(moveTo(0.3f, {0.24f, 320}));
    // The first reward waits until 0.6 seconds, when the box has finished its move of 0.3, and the
    // second follows 0.3 later.
    showTorontoLastPosAni(0, 0.6f, {-107.27f, -250});
    showTorontoLastPosAni(1, 0.9f, {112.73f, -250});
}

void GameTreasureLongestSubset::showTorontoLastPosAni(int slot, float delaySeconds, Vec2 place) {
    Node* reward = rewardSlot(this, slot);
    reward->setPosition(place);
    reward->setScale(1);
    reward->setOpacity(0);
    // The reward ends 40 units above `place`: from -250 it rises to -210. The `engine::` is needed
    // because this class has its own show(), which would be found first.
    reward->run(sequence(engine::hide(), delay(delaySeconds), engine::show(),
                         spawn(scaleTo(0.4f, 0.8f), fadeIn(0.7f), moveBy(0.4f, {0, 40})), delay(5)));
}

Plist ProgressBoxes::getNecessaryBoxPlist() {
    // Both files are read once and kept; later calls return the first from memory.
    if (!boxArt_) {
        boxArt_.emplace(std::array{Plist::load("compile/zemko_paora_memberwise.plist"),
                                   Plist::load("compile/zemko_pasql_vector.plist")});
    }
    return boxArt_->front();
}
