#pragma once

#include "engine/anim/rig.h"
#include "home/farm/model/build_progress.h"

/// One animal or flower of the farm.
class Building {
public:
    Building(engine::Node* page, Plot plot);

    /// Shows it as it stands at that point of the farm's growth.
    void restore(const BuildProgress& progress, bool producing);
    /// It has become the building under construction; an animal of a pasture comes out from behind its crate.
    void reveal();
    /// The build button was tapped; `step` is a flower's step before this build.
    void grow(int step);
    void startWork(bool justBuilt);
    void rest();
    void updateBird();

    engine::Node* area() const { return area_; }
    /// Its place in the area, for effects.
    engine::Vec2 anchorPosition() const { return anchor_->position(); }

private:
    void showUnfinished(int step);
    void showFinished(bool producing);
    void setShown(bool shown);
    void playThenLoop(std::string_view once, std::string_view looped);

    Plot plot_;
    engine::Node* area_;
    engine::Node* anchor_;  // Also does the waiting before an animal begins to eat.
    engine::Node* crate_ = nullptr;
    engine::Rig* rig_;
};
