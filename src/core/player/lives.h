#pragma once

#include "core/player/wallet.h"

/// Lives regenerate in the normal mode; each other mode is a period of unlimited lives.
enum class LivesMode { normal = 0, day = 2, sixHours = 3, coinPacks = 4, halfDay = 5 };

/// The player's lives as a value, with their rules. `now` is a reading of `getAllRewrite()`.
struct Lives {
    static constexpr int secondsPerLife = 1800;
    /// Each coin pack of the larger sizes adds this many hours of unlimited lives.
    static constexpr int coinPackHours = 2;
    /// The lives shop raises the maximum no further.
    static constexpr int highestMaximum = 7;

    int count = 5;
    int maximum = 5;
    LivesMode mode = LivesMode::normal;
    int since = 0;      ///< The stamp from which the next life, or the unlimited period, is counted.
    int coinPacks = 0;  ///< How many times two hours the mode of that name lasts.

    static Lives load();
    void save() const;

    bool unlimited() const { return mode >= LivesMode::day && mode <= LivesMode::halfDay; }
    bool full() const { return count >= maximum; }
    bool canPlay() const { return count > 0 || unlimited(); }
    /// Until the next life, or until the unlimited period ends; never negative.
    int secondsLeft(int now) const;

    /// Adds the lives that are due, dropping the rest of a life's period, or ends a period that has run out.
    void advance(int now);
    /// A level begins.
    void take();
    /// Never beyond the maximum. A level that is won gives its life back with `add(1)`.
    void add(int lives);
    void refill() { count = maximum; }
    /// Replaces any running period, and refills.
    void startUnlimited(LivesMode period, int now);
    /// Two more hours for a large coin pack: on top of those of earlier packs if they still run, and else from now.
    void addCoinPackPeriod(int now);
    /// Grants an offer of the lives shop. A running period keeps its mode and starts again.
    void buy(BuyLivesType offer, int now);

    bool operator==(const Lives&) const = default;
};

/// Applies a rule to the saved lives, and returns them: `changeLives([](Lives& lives) { lives.take(); });`.
template <class Change>
Lives changeLives(Change change) {
    const Lives before = Lives::load();
    Lives lives = before;
    change(lives);
    if (lives != before) lives.save();
    return lives;
}

/// In coins.
constexpr int livesPrice(BuyLivesType offer) {
    return offer == BuyLivesType::unlimitedDay ? 299 : offer == BuyLivesType::raiseMaximum ? 199 : 99;
}
