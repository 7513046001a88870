#pragma once

#include "engine/anim/rig.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "home/farm/model/production.h"

/// The buttons, countdown and product of one building.
class ProductionSlot {
public:
    ProductionSlot(engine::Node* page, Plot plot);

    engine::Widget* startButton() const { return startButton_; }
    engine::Widget* collectButton() const { return collectButton_; }
    /// Where its product lies, on screen.
    /// Where a collected product sets off: its picture, or a hen's bowl.
    engine::Vec2 productPosition() const { return (emptyBowl_ ? emptyBowl_ : product_)->worldPosition(); }
    bool producing() const { return counting_; }
    /// It waits for a tap.
    bool hasWork() const { return startButton_->visible() || collectButton_->visible(); }

    /// Shows the saved state.
    void restore(bool unlocked);
    /// Shows it as free for a production.
    void offerStart();
    /// Starts a production. Its countdown begins again, and shows, when the feeding is over.
    void start();
    /// Shows the time left, and returns true if the production has just ended.
    bool refresh();
    void collect();

private:
    void addFeed(engine::Node* slots);
    /// Shows the hay or the grain being served.
    void showGlassAni();
    /// The second half of a start.
    void updateTokenTime();
    void showProduct(bool waiting);
    void setIdle(bool idle);

    Plot plot_;
    Production production_;
    bool counting_ = false;
    engine::Node* countdown_;  // Also does the waiting of a start.
    engine::LoadingBar* timeBar_;
    engine::Label* timeLabel_;
    engine::Widget* startButton_;
    engine::Widget* collectButton_;
    engine::Node* product_;
    engine::Node* emptyBowl_ = nullptr;  // Of a chicken.
    engine::Rig* feed_ = nullptr;        // Of an animal.
};
