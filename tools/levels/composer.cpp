/*
 * Makes one try at a board: it draws an outline, paints it, seats the pandas, adds the features of
 * the brief and keeps the result only if the checker finds no fault. All steps draw from one
 * random generator, so an added or moved draw changes what follows.
 */
#include "levels/composer.h"

#include <algorithm>

#include "levels/checker.h"
#include "levels/furnisher.h"
#include "levels/outline.h"
#include "levels/painter.h"

namespace levels {
namespace {

// The checker refuses the swap before index 16 and the bird before 21, so no try succeeds below
// index 21.
ToolOffers offersFor(int index) {
    ToolOffers offers = onceToolsOf(index);
    offers.colourBubble = offers.superSight = offers.superSwap = offers.bird = true;
    return offers;
}

LanternRates ratesFor(engine::Random& random) {
    const std::vector<float> rates{0.125f, 0.15f, 0.17f, 0.2f};
    return {pick(rates, random), pick(rates, random), pick(rates, random), pick(rates, random)};
}

Level levelOf(const Draft& draft) {
    Level level{{.shots = 30, .stars = {1000, 2000, 3000}, .oddRowsShifted = draft.geometry.oddRowsShifted}};
    for (const Cell cell : draft.cells()) {
        // Cells come in reading order, so this only ever grows the rows.
        level.rows.resize(cell.row + 1);
        level.rows[cell.row][cell.column] = draft[cell].codes;
        level.header.pandas += draft[cell].codes.decoration == BubbleType::panda;
    }
    return level;
}

}  // namespace

std::optional<Composition> compose(const Motifs& motifs, int index, int attempt) {
    const Brief brief = briefFor(index);
    // Differs for each pair of index and attempt, and stays clear of the plain indices that seed
    // the briefs.
    engine::Random random(static_cast<std::uint64_t>(attempt) * levelCount + index + levelCount);
    // A leading motif that has failed several times does not suit this brief.
    Draft draft = drawOutline(motifs, brief.rows, index + attempt / 4 * 7, random);
    paint(draft, brief.colours, brief.patchSize, random);
    seatPandas(draft, brief.pandas, random);
    for (const Feature feature : brief.features) {
        if (!furnish(draft, feature, index, random)) return std::nullopt;
    }

    Composition composition{{levelOf(draft)}};
    composition.file.level.header.offers = offersFor(index);
    composition.file.level.header.bombFill = ratesFor(random);
    for (const Motif* motif : draft.pieces)
        composition.motifs += (composition.motifs.empty() ? "" : ", ") + motif->name;
    if (!faultsOf(index, composition.file).empty()) return std::nullopt;
    return composition;
}

}  // namespace levels
