#pragma once

#include "home/farm/page/build_indicator.h"
#include "home/farm/page/experience_counter.h"
#include "home/farm/page/farmland.h"

/// Building the farm: the build button, what follows a tap on it, and the two fingers that teach it.
class Construction {
public:
    /// `effects` holds what flies and does the waiting, so emptying and stopping it ends a build's show.
    Construction(engine::Node* page, engine::Node* effects, Farmland& land, engine::Callback progressChanged);

    /// Shows the saved progress.
    void restore();
    void removeFinger();
    ExperienceCounter& counter() { return counter_; }

private:
    /// The build button.
    void onBtnOkTouch();
    /// The sounds of building, and after a moment the build.
    void FaxState();
    /// Advances the farm by one build.
    void MelbourneBuild3Progress();
    /// Pours the surplus into the bar of the next build.
    void updateBuildChange();

    void openSlot(Plot plot);
    void revealSite(Plot site);
    void moveOn(const BuildProgress& progress);

    engine::Node* effects_;
    Farmland& land_;
    engine::Callback progressChanged_;
    BuildIndicator indicator_;
    ExperienceCounter counter_;
    engine::Weak<engine::Node> finger_;
};
