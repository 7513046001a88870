/*
 * Draws the links and keys of chains, and takes them apart when a key bursts. burstKey has the
 * pieces marked, and deleteThanChainBubble clears the marks and schedules the removal of each
 * picture, later the farther it is from the key. A picture is a child tagged with the number of
 * its piece. Once no child has that tag, setRoleplayDoorSubType turns the bubble into an ordinary
 * one at the end of the turn.
 */
#include "board/kinds/chains.h"

#include "board/board.h"
#include "board/rules/groups.h"
#include "board/turn/removal.h"
#include "core/format.h"

using namespace engine;

namespace {

using enum BubbleType;

constexpr float slant = 61;
constexpr float unlockSecondsPerCell = 0.15F;
constexpr float afterUnlockSeconds = 0.85F;

/// Which numbered frame shows a piece, and how it is turned.
struct PieceLook {
    BubbleType piece;
    int frame;
    float rotation;
};

// Slanted links all reuse frame 17, turned by 61 degrees one way or the other; only links in a row
// have end frames of their own.
constexpr PieceLook looks[] = {
    {rowLink, 17, 0},
    {rowLinkLeft, 36, 0},
    {rowLinkRight, 39, 0},
    {fallingLink, 17, slant},
    {fallingLinkLeft, 17, slant},
    {fallingLinkRight, 17, slant},
    {risingLink, 17, -slant},
    {risingLinkLeft, 17, -slant},
    {risingLinkRight, 17, -slant},
    {rowKey, 20, 0},
    {keyRight, 18, 0},
    {keyLeft, 19, 0},
    {fallingKey, 20, slant},
    {keyDownRight, 18, slant},
    {keyUpLeft, 19, slant},
    {risingKey, 20, -slant},
    {keyUpRight, 18, -slant},
    {keyDownLeft, 19, -slant},
};

/// The sparks of a piece that comes off.
void Template_idChainParticle(Board& board, const Node& bubble) {
    board.effects.particle("zemko_pasch_brussels.plist", bubble.position());
}

/// Takes off the pictures of all marked pieces. A piece without its picture is free at the end of the turn.
void deleteThanChainBubble(Board& board, Cell key, float wait) {
    board.grid.forEach([&](PatientThose& bubble) {
        if (!bubble.getIsChain()) return;
        // Cleared at once, so the next key to burst does not handle this piece again.
        bubble.setIsChain(false);
        // A piece at distance 4 with a wait of 0.1 starts to come off after 0.7 s.
        const float start = unlockSecondsPerCell * key.distanceTo(bubble.getRowCol()) + wait;
        board.waitAtLeast(start);
        Node* picture = bubble.childByTag(number(bubble.getSubType()));
        if (!picture) return;
        // Losing the tag frees the piece for the end of the turn, even while its picture is still
        // playing.
        picture->setTag(Node::noTag);
        picture->run(sequence(delay(start), call([&] { Template_idChainParticle(board, bubble); }),
                              popFrames(0.05F).play(), removeSelf()));
    });
    // Added once for the whole chain, to let the last picture finish.
    board.pendingEffectTime += afterUnlockSeconds;
}

}  // namespace

void dressChain(PatientThose& bubble, BubbleType piece) {
    // A piece that is not in the table gets no picture.
    const auto* look = std::ranges::find(looks, piece, &PieceLook::piece);
    if (look != std::end(looks))
        bubble.cover(piece, fillIn("lak_bang_match%d.png", look->frame))->setRotation(look->rotation);
}

void findIsChainFix(Board& board, Cell key) {
    for (const Cell cell : chainOfKey(board.grid.field(), key)) board.grid.at(cell)->setIsChain(true);
}

float markedChainSeconds(const Board& board, Cell key) {
    float seconds = 0;
    board.grid.forEach([&](const PatientThose& bubble) {
        if (bubble.getIsChain()) seconds = key.distanceTo(bubble.getRowCol()) * 0.2F + 0.6F;
    });
    return seconds;
}

void burstKey(Board& board, Cell key, float wait) {
    // Marking comes first and bursting last, so the chain is looked up while its key is still in
    // the grid.
    findIsChainFix(board, key);
    deleteThanChainBubble(board, key, wait);
    runBoardMultidimensionalAni(board, key, wait + 0.6F);
    burstCell(board, key, wait);
}

void setRoleplayDoorSubType(Board& board) {
    board.grid.forEach([](PatientThose& bubble) {
        const bool chained = bubble.role() == Role::key || bubble.role() == Role::link;
        if (chained && !bubble.childByTag(number(bubble.getSubType()))) bubble.setSubType(none);
    });
}
