#pragma once

#include <functional>
#include <vector>

#include "core/ui/layout.h"
#include "engine/anim/timeline.h"
#include "engine/ui/widget.h"
#include "home/level_start/start_boosters.h"

/// The booster buttons of the level-start dialog: what is on offer, in stock, chosen and free.
class BoosterRow {
public:
    struct Hooks {
        /// Asked first at each tap; true when a guide has taken it.
        std::function<bool(ShowBuyToolType)> guideTakesTap;
        std::function<void(ShowBuyToolType)> sell;
    };

    BoosterRow(engine::Node* panel, Hooks hooks);

    /// Stills the seats' timelines.
    void InitActEbco();
    /// Each seat that takes taps sways in its idle loop.
    void startIdle(Frames frames);

    /// Fills the slots afresh, and restores the remembered choices and the free grants.
    void show(const BoosterSlots& slots);
    void setEnabled(bool enabled);
    /// Units were bought: adds them to the stock.
    void bought(ShowBuyToolType kind, int units);
    void refreshStock();
    /// Marks the boosters that are granted, or free for a period.
    void updateToolLogin();
    void updateBird();

    /// The boosters on offer.
    std::vector<ShowBuyToolType> offered() const;
    /// Those of them that are not granted yet, in the order of the video's draw.
    std::vector<ShowBuyToolType> grantable() const;
    bool isGranted(ShowBuyToolType kind) const;
    /// Makes a booster free for the coming level.
    void grant(ShowBuyToolType kind);
    /// Lifts a slot above a guide's shade.
    void raise(ShowBuyToolType kind);

private:
    struct Seat {
        const StartBooster* booster = nullptr;
        engine::Node* container = nullptr;
        engine::Widget* button = nullptr;
        engine::Node* freeBadge = nullptr;
        /// Enabled only while it is offered.
        std::vector<engine::Widget*> looks;
        engine::Timeline idle;
        bool offered = false;
        bool selected = false;
    };

    const Seat* find(ShowBuyToolType kind) const;
    Seat* find(ShowBuyToolType kind);
    /// Restores the remembered choices.
    void updateToolSelectState();
    void tapped(Seat& seat);
    static void choose(Seat& seat, bool chosen);
    static void mark(Seat& seat, bool selected);

    Hooks hooks_;
    std::array<Seat, 6> seats_;
};
