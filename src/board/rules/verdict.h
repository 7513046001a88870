#pragma once

/// Everything that the level-end decision looks at.
struct Standing {
    bool decided = false;  ///< The level has been won, or lost and not continued.
    int pandasMissing = 0;
    int shotsLeft = 0;
    bool skullHit = false;
    bool effectsUnderWay = false;  ///< Elves or another effect may still free pandas.
    bool tokensFlying = false;     ///< Two shots are on their way to or from the counter.
    bool addingShots = false;
};

enum class Verdict { alreadyDecided, win, loss, playOn, wait };

constexpr Verdict verdictOn(const Standing& standing) {
    if (standing.decided) return Verdict::alreadyDecided;
    if (standing.pandasMissing <= 0) return Verdict::win;
    if (!standing.skullHit && standing.shotsLeft > 0) return Verdict::playOn;
    if (standing.effectsUnderWay || standing.addingShots) return Verdict::wait;
    return standing.tokensFlying && !standing.skullHit ? Verdict::wait : Verdict::loss;
}
