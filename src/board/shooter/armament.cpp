/*
 * Keeps the yellow lantern's side shots in step with the loaded lanterns: shows or hides them with
 * their marks, and removes them when the lanterns are unloaded.
 */
#include "board/shooter/armament.h"

#include "board/lanterns/lantern_kinds.h"

void Armament::updateMergeToolActual() const {
    if (!isLoaded(BubbleType::yellow)) return;
    // With yellow loaded, a count of 1 or 2 shows them, while 0 or 3 hides them.
    const bool flies = firesSideShots() && lanternCount > 0;
    for (const auto& shot : sideShots) {
        if (!shot) continue;
        shot->setVisible(flies);
        for (const LanternKind& lantern : lanternKinds) {
            engine::Node* mark = shot->childByTag(lantern.markTag);
            if (!mark) continue;
            // Stopped first, so that repeated updates do not pile up animations.
            mark->stopAllActions();
            mark->setVisible(flies && isLoaded(lantern.colour));
            if (mark->visible()) mark->run(PatientThose::HitActionByType(lantern.onBoard));
        }
    }
}

void Armament::unloadLanterns() {
    for (const auto& shot : std::exchange(sideShots, {}))
        if (shot) shot->removeFromParent();
    lanterns.clear();
    lanternCount = 0;
}
