#pragma once

#include <vector>

#include "core/ui/layout.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/radial_progress.h"
#include "home/farm/page/building.h"

/// The ring above the building under construction: it fills with experience, and becomes the build button.
class BuildIndicator {
public:
    explicit BuildIndicator(engine::Node* page);

    engine::Node* node() const { return node_; }
    engine::Widget* button() const { return button_; }
    float percent() const { return bar_->percent(); }

    /// Puts it, not yet ready, above a building.
    void moveTo(Plot site, float percent);
    /// Fills the bar step by step, and calls `full` if that reaches 100 percent.
    void fillTo(float percent, engine::Callback full);
    /// Enables the button, and makes the building sparkle, the first time since the sparkles were removed.
    void showReady(const Building& site);
    void pulse();
    /// Disables the button, and lets the sparkles die away.
    void spend();
    /// Removes the sparkles, as each opening of the page does.
    void removeSparkles();

private:
    /// One step of the filling; true when it is the last.
    bool updateEnumerators(float target);
    /// The sparkles of a full bar.
    void ClassOkParticle(const Building& site);
    void setPercent(float percent);
    void setReady(bool ready);

    engine::Node* node_;
    engine::Widget* button_;
    engine::RadialProgress* bar_;
    engine::Timeline timeline_;
    std::vector<engine::Weak<engine::ParticleSystem>> sparkles_;
};
