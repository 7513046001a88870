#pragma once

#include <optional>

#include "board/effects/flipbook.h"
#include "board/kinds/gift_bags.h"
#include "board/lanterns/areas.h"
#include "core/sounds.h"

struct Board;

struct BlastSound {
    static constexpr Sound rings{"zemko_pa_lit_earth", SoundKind::ogg};
    static constexpr Sound line{"zemko_pa_ben_cup", SoundKind::ogg};
    static constexpr Sound column{"zemko_pa_bee_roof", SoundKind::ogg};
    static constexpr Sound thickLine{"zemko_pa_rai_signature", SoundKind::ogg};
    static constexpr Sound ribbon{"zemko_pa_jac_hooray", SoundKind::ogg};
};

/// The frames of all blasts are drawn this much larger than their pictures, which saves texture memory.
inline constexpr float blastFrameScale = 1.6F;

/// What blasts show on a cell.
struct BlastFlash {
    static constexpr Flipbook fire{"pol_schem_brussels", 7, 0.08F};
    static constexpr Flipbook blossom{"flo_radia_audio", 8, 0.07F};
    static constexpr Flipbook star{"ebc_compu_type", 8, 0.08F};
    static constexpr Flipbook wave{"rea_open_clipboard", 8, 0.1F};
    static constexpr Flipbook plasma{"rec_chain_actual", 7, 0.05F};
};

/// How one kind of blast times its hits. All but `pace` are seconds after the blast has reached the cell.
struct HitRule {
    float pace;  ///< Seconds for each unit of distance.
    float panda = 0;
    float lantern = 0;
    float handover = 0;
    std::optional<float> stone = 0;  ///< Without it, a stone bursts with its bubble.
    float leaf = 0;
    float burst = 0;
    /// When a quick reaction counts for the turn's `blastEndTime`; without it, not at all.
    std::optional<float> blastEnd;
    /// Lines and bands leave chains unmarked, and let a yellow lantern shot in their way go without bursting.
    bool marksChains = true;
    bool bringsSeeds = false;
};

/// The hits of one lantern effect or tool, and what they ask of the end of the turn.
class Blast {
public:
    Blast(Board& board, const HitRule& rule) : board_(board), rule_(rule) {}

    /// Does to a cell what a blast that reaches it after `delay` does. False when there is nothing there to hit.
    bool hit(Cell cell, float delay);
    void hitAll(const BlastArea& area, float extraDelay = 0);

    float longestDelay = 0;  ///< Among the cells that were hit.
    float reactionWait = 0;  ///< The same among those that react quickly.
    float deferredWait = 0;  ///< Until the covers, items, clouds and chains that were hit have played.

private:
    void hitOrdinary(Cell cell, float delay);

    Board& board_;
    HitRule rule_;
};

/// Plays a flash on one cell, or on every cell of an area.
void flashCell(Board& board, Cell cell, float delay, const Flipbook& flash);
void flashAll(Board& board, const BlastArea& area, float pace, const Flipbook& flash);
/// The tall green light.
void showColumnLight(Board& board, engine::Vec2 centre, float delay = 0);
/// Takes the lantern or the lantern shot out of the cell where a blast starts; a ghost that the shot displaced returns.
void clearBlastCentre(Board& board, Cell cell);

/// If the turn has met any gift bags, adds as long as they take to the turn's `blastEndTime`, and waits for that.
void waitForGiftBags(Board& board, float seconds = giftBagSeconds);
/// Ends the turn after `pendingEffectTime` or `wait`, whichever is longer, and after the lanterns that were set off.
void endBlastTurn(Board& board, float wait = 0);
