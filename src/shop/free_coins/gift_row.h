#pragma once

#include <string_view>

#include "engine/anim/rig.h"
#include "engine/ui/widget.h"

/// The free gift's row of the free-coins page: a jar that fills with coins while its countdown runs.
class GiftRow {
public:
    /// `sparkle` is the particle file that greets each new coin.
    GiftRow(engine::Node* row, std::string_view sparkle);

    /// Shows the gift as the save has it, without the motion of a change. A jar that is still filling goes straight to
    /// its idle loop when `settled`, else it first plays a coin falling.
    void show(bool settled);
    /// Every second.
    void tick();
    /// Empties the jar and starts the countdown again. False, and nothing happens, unless the gift is ready.
    [[nodiscard]] bool take();
    /// In the world.
    engine::Vec2 jarPlace() const { return jar_->worldPosition(); }

private:
    /// Returns the jar's level.
    int showCountdown();
    void showLevel();
    void sparkle();

    engine::Node* row_;
    engine::Widget* button_;
    engine::Rig* jar_;
    engine::Rig* readyMark_;
    std::string_view sparkle_;
    int level_ = 0;
};
