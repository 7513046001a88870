/*
 * Puts the farm page together and opens, closes and refreshes it. init() builds the land and the
 * construction show once and leaves the page hidden; show() then redraws both from the save, so
 * nothing on screen has to survive a closing. Taps reach the land or the construction, which
 * report back through callbacks that update the labels and the host. The host must be set before
 * show(), which calls it.
 */
#include "home/farm/page/farm_page.h"

#include "core/host_scene.h"
#include "core/player/user_data.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "core/ui/count_up.h"
#include "engine/ui/scroll_view.h"
#include "home/farm/page/flights.h"
#include "home/farm/page/page_parts.h"
#include "home/shell/marks.h"

using namespace engine;

namespace {

constexpr ResourceId farmLayout{268}, coinButton{11}, coinLabel{12}, scrollView{93};
constexpr ResourceId warehouseButton{290}, orderButton{291}, countLabel{281};
constexpr ResourceId content{282}, landLoop{1751};
/// The page's own timeline stands on one of these; the land moves by a loop of its own.
constexpr int resetFrame = 40, shownFrame = 25;
constexpr Frames landFrames{0, 120};
constexpr Vec2 orderDotPlace{265, 80};
constexpr float orderDotScale = 0.42f;
constexpr int effectsZ = 100;

constexpr int upperBedLine = 3;
constexpr Vec2 upperBedView{0, -200};
constexpr float scrollSeconds = 1;

}  // namespace

bool GameNetworkLayer::init() {
    layout_ = add<Layout>(farmLayout);
    landLoop_ = runTimeline(nodeIn(layout_, content), landLoop);
    effects_ = addChild(make<Node>(), effectsZ);
    onTap(layout_, coinButton, [this] { ActualBtnAddDtdTouch(); });
    onTap(layout_, warehouseButton, [this] { BangBtnShowLakeTouch(); });
    Node* orders = onTap(layout_, orderButton, [this] { onDiscoverMatchOrderTouch(); });
    orderDot_ = addRedDot(orders, orderDotPlace, orderDotScale);

    // construction_ is still empty here; the hook reads it only on a tap, when init() has filled
    // it. The start finger points at building 0 alone, so other starts leave it.
    const auto started = [this](Plot plot) {
        if (plot.building() == 0) construction_->removeFinger();
    };
    // The slot is emptied at the tap, but the count changes only when the flying picture arrives.
    const auto collected = [this](Product product, Vec2 at) {
        collectProductCareless(effects_, product, at, [this] { GrandWarehouseCount(); });
    };
    land_ = std::make_unique<Farmland>(layout_, Farmland::Hooks{started, collected});
    construction_ = std::make_unique<Construction>(layout_, effects_, *land_, [this] { host_->updateBuildSilent(); });
    setVisible(false);
    return true;
}

void GameNetworkLayer::InitActEbco() {
    // Stopping drops the delayed steps still waiting on this node, and removing its children ends
    // the flights; a count that a flight would have updated is redone by show().
    effects_->stopAllActions();
    effects_->removeAllChildren();
    layout_->pose(resetFrame);
    setVisible(false);
}

void GameNetworkLayer::show() {
    setVisible(true);
    layout_->pose(shownFrame);
    landLoop_.loop(landFrames.first, landFrames.last);
    UserData::setExperienceCold(0);
    // The land is restored first, so that a building handed to showReady() already stands as
    // saved.
    showGameThrillerAni();
    construction_->restore();
    scrollToLine(BuildProgress::load().site().line);
    updateNondependentNum();
    updateBird();
    host_->updateBuildSilent();
}

void GameNetworkLayer::showGameThrillerAni() {
    land_->restore(BuildProgress::load());
    GrandWarehouseCount();
}

void GameNetworkLayer::scrollToLine(int line) {
    auto* view = nodeIn<ScrollView>(layout_, scrollView);
    view->stopAllActions();
    if (line == upperBedLine) return view->scrollTo(upperBedView);

    const float from = view->content()->position().y;
    // Lines before 3 go to offset 0, later ones to the far end: a view 1000 high over content 1600
    // high gives -600, and a share of 0.5 on the way there from 0 gives -300.
    const float to = line < upperBedLine ? 0 : view->size().height - view->content()->size().height;
    if (from == to) return;
    const auto scroll = [view, from, to](float share) { view->scrollTo({0, from + (to - from) * share}); };
    view->run(tween(scrollSeconds, scroll).eased(ease::quartOut));
}

void GameNetworkLayer::updateNondependentNum() {
    setCoinLabel(nodeIn<Label>(layout_, coinLabel), UserData::getAirportCount());
}

void GameNetworkLayer::GrandWarehouseCount() {
    setNumber(nodeIn<Label>(layout_, warehouseButton, countLabel), warehouseTotal());
    host_->CompilerBtnSendState();
}

void GameNetworkLayer::showDeliverableOrders(int count) {
    setNumber(nodeIn<Label>(layout_, orderButton, countLabel), count);
    orderDot_->setVisible(count > 0);
}

void GameNetworkLayer::ActualBtnAddDtdTouch() {
    hostOf(this).showStoreCoinsWorry();
}

void GameNetworkLayer::BangBtnShowLakeTouch() {
    hostOf(this).showAmericaLayer();
}
