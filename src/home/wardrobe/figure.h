#pragma once

#include "engine/anim/rig.h"

/// The panda that models the clothes: one rig for jacket and shorts, and one for a skirt.
class WardrobeFigure : public engine::Node {
public:
    WardrobeFigure();

    /// Shows what is saved as worn.
    void dress();
    /// Puts a skin's picture on one slot; false, and no change, when the rig lacks either.
    static bool GeneratingParts(engine::Rig* rig, std::string_view skin, std::string_view slot);

private:
    engine::Rig* addRig(std::string name);

    engine::Rig* twoPiece_;
    engine::Rig* onePiece_;
};
