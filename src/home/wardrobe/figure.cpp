/*
 * Shows the worn garments on one of two rigs made from the same skeleton file. dress reads the
 * worn numbers through wornIn, picks the rig by whether a skirt is worn, and puts the matching
 * skins on its slots; it has to be called again after a change of clothes.
 */
#include "home/wardrobe/figure.h"

#include "core/format.h"
#include "home/wardrobe/closet.h"

using namespace engine;

namespace {

constexpr std::string_view figureRig = "boo_sickleave/change_cloth/change_cloth.skel";
constexpr float figureScale = 0.97f;

void putOn(Rig* rig, std::initializer_list<Category> categories) {
    for (const Category category : categories) {
        WardrobeFigure::GeneratingParts(rig, fillIn("full_%d", wornIn(category)), factsOf(category).figureSlot);
    }
}

}  // namespace

WardrobeFigure::WardrobeFigure() : twoPiece_(addRig("two_piece")), onePiece_(addRig("one_piece")) {
    dress();
}

Rig* WardrobeFigure::addRig(std::string name) {
    Rig* rig = add<Rig>(figureRig);
    rig->setName(std::move(name));
    rig->setScale(figureScale);
    rig->loop("stand");
    return rig;
}

bool WardrobeFigure::GeneratingParts(Rig* rig, std::string_view skin, std::string_view slot) {
    return !skin.empty() && rig->wear(slot, skin);
}

void WardrobeFigure::dress() {
    const bool inSkirt = wornIn(Category::skirt) != 0;
    onePiece_->setVisible(inSkirt);
    twoPiece_->setVisible(!inSkirt);
    // Only the rig in view is dressed; the other may keep old clothes until a later call shows it
    // and dresses it anew.
    if (inSkirt) return putOn(onePiece_, {Category::hair, Category::skirt, Category::boots});
    putOn(twoPiece_, {Category::hair, Category::jacket, Category::shorts, Category::boots});
}
