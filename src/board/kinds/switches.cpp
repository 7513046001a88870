/*
 * Swings a switch between closed and open on its rig, with the state kept in the subtype.
 */
#include "board/kinds/switches.h"

#include "engine/anim/rig.h"

using namespace engine;

namespace {

constexpr float swingSeconds = 0.4F;

void swingTo(const PatientThose& bubble, BubbleType state) {
    bubble.childByTag<Rig>(BubbleTag::switchRig)->play(state == BubbleType::closedSwitch ? "oppen1" : "oppen2");
}

/// The state that a switch takes next.
BubbleType DesignIncrementalMask_87_88_Bubble(const PatientThose& bubble) {
    return bubble.getSubType() == BubbleType::closedSwitch ? BubbleType::openSwitch : BubbleType::closedSwitch;
}

}  // namespace

void dressSwitch(PatientThose& bubble, BubbleType state) {
    bubble.setSubType(state);
    bubble.wear(make<Rig>("boo_sickleave/nin_nervo/prop1.skel", "boo_sickleave/nin_nervo/prop1.atlas"),
                BubbleTag::switchRig);
    // The rig has to be worn first, because swingTo() finds it by its tag.
    swingTo(bubble, state);
}

void toggleSwitch(PatientThose& bubble) {
    const BubbleType next = DesignIncrementalMask_87_88_Bubble(bubble);
    swingTo(bubble, next);
    // The new state counts only when the swing is over. A second toggle within those 0.4 s would
    // read the old state and choose the same `next`.
    bubble.after(swingSeconds, [&bubble, next] { bubble.setSubType(next); });
}
