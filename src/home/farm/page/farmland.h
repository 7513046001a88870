#pragma once

#include <optional>
#include <vector>

#include "home/farm/page/building.h"
#include "home/farm/page/production_slot.h"

/// The areas of the farm, with their buildings and production slots.
class Farmland {
public:
    struct Hooks {
        std::function<void(Plot)> started;
        /// A product was collected at that point of the screen.
        std::function<void(Product, engine::Vec2)> collected;
    };

    Farmland(engine::Node* page, Hooks hooks);

    Building& building(Plot plot) { return buildings_.at(static_cast<std::size_t>(plot.building())); }
    ProductionSlot& slot(Plot plot) { return slots_.at(static_cast<std::size_t>(plot.building())); }
    /// Some slot shows its start or its collect button.
    bool hasWork() const;

    /// Shows everything as it is saved.
    void restore(const BuildProgress& progress);
    /// Refreshes the countdowns, and completes the productions that are due.
    void PlayerLoadingState();
    /// The growth of the building under construction, with its particles.
    void SignBuild3Skeleton(const BuildProgress& progress);
    /// Opens or locks the area of a line.
    void setOpen(int line, bool open);
    void updateBird();

private:
    enum class Work { started, done };

    /// Sets a building to work, or lets it rest.
    void setCliState(Plot plot, Work work);
    /// A start button.
    void onBtnReadonlyTouch(Plot plot);
    /// A collect button.
    void onBtnCollectCopy(Plot plot);

    engine::Node* page_;
    Hooks hooks_;
    std::vector<Building> buildings_;
    std::vector<ProductionSlot> slots_;
    std::optional<int> justBuilt_;  // An animal that is on its feet already.
};
