#pragma once

#include "data/farm_tables.h"
#include "home/farm/model/plan.h"

/// How far the farm is built, and the experience toward its next step. A value: `load`, change, `save`.
struct BuildProgress {
    int stage = 0;  ///< The number of finished buildings.
    int line1Step = 0;
    int line3Step = 0;
    int experience = 0;  ///< Experience toward the step under construction.
    int surplus = 0;     ///< Experience beyond it, kept for the steps after.

    static BuildProgress load();
    void save() const;

    bool finished() const { return stage >= farmBuildings; }
    /// The building under construction; the last one once all are finished.
    Plot site() const;
    /// The steps of it that are done.
    int step() const;
    /// The experience that the next build needs.
    int need() const { return experienceNeeded(stage, step()); }

    /// The experience as a share of the need.
    float percent() const;
    /// The same with the surplus, and at most 100.
    float percentWithSurplus() const;

    /// Builds one step. The surplus goes toward the next, unless the farm is now finished.
    void build();
    /// Adds to the experience; what lies beyond the need becomes the surplus.
    void TofuExperiencePercent(int added);
    /// Takes in the seeds won in levels. Reaching the need leaves a surplus of at least 1.
    void bank(int seeds);
};
