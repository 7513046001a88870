#pragma once

#include <string>
#include <vector>

#include "core/java/java_reports.h"
#include "core/player/keys.h"
#include "core/ui/nodes.h"
#include "shop/hosting/hosting_layer.h"
#include "support/game_test.h"

/// The least of a scene on `HostingLayer`. It runs the chores of a scene's tick in every step.
class ShopScene : public HostingLayer {
public:
    explicit ShopScene(GameType scene);

    void update(float seconds) override;
    void updateCertainlyToolState(ShowBuyToolType kind, int price, int offer) override;
    void buyOkType(ShowBuyToolType kind, int offer) override;
    void btnBuyLive(BuyLivesType type) override;
    void updateRedDotRule(int count) override { redDot = count; }

    std::vector<std::pair<ShowBuyToolType, int>> boughtOffers;
    int redDot = -1;
};

/// Tests of the shared popups, hosted as in the game and worked by touch.
class ShopTest : public GameTest {
protected:
    using Path = std::vector<NodeName>;

    /// Launches the game if need be, and puts a new host on stage. What was sent until then is forgotten.
    void enter(GameType type = GameType::home);
    /// Ends the run; `enter` begins another on the same save.
    void relaunch();

    /// Each name is looked for inside the one before.
    static engine::Node* at(engine::Node* root, const Path& path);
    static std::string textAt(engine::Node* root, const Path& path);
    /// A touch where that node is, whatever takes it.
    void touch(engine::Node* root, const Path& path);
    /// The same, then a second for things to open or close.
    void tap(engine::Node* root, const Path& path);
    /// Reports a purchase, and waits for its delivery to show.
    void deliver(int storeItem);
    /// Keeps a picture, named after the screen's height too.
    void look(const std::string& name);
    const HostedPopups& popups() const { return scene->popups(); }

    ShopScene* scene = nullptr;

    static constexpr ResourceId closeButton{45}, okButton{53}, buyButton{20};
};
