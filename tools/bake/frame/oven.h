#pragma once

#include <string>
#include <vector>

#include "bake/frame/plan.h"

namespace bake {

struct Report {
    int baked = 0;                    ///< Jobs that ran.
    int upToDate = 0;                 ///< Jobs that had no need to.
    int removed = 0;                  ///< Files of earlier bakes that nothing makes any more.
    std::vector<std::string> errors;  ///< Each "file:line: error: message". The bake is good if there is none.
};

/// Brings the assets up to date with the content.
Report bakeAll(const Folders& folders, const std::vector<Kind>& kinds);

}  // namespace bake
