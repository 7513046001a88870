#pragma once

#include "board/rules/level_colours.h"
#include "board/rules/scores.h"

/// The variants of look and rules that the save selects.
struct BoardOptions {
    int contentTier = 1;
    bool newBubbleArt = false;
    bool newPandaArt = false;
    bool elvesAllowed = false;

    static BoardOptions fromSave();
};

/// What lasts from the start of a level to its end.
struct Attempt {
    int level = 0;  ///< Its index; after the win, that of the next level.
    LanternRates bombFill;
    int shotsLeft = 0;
    int target = 0;
    int rescued = 0;
    Colours colours;  ///< What random colours are drawn from.
    int startColourCount = 0;

    bool won = false;
    bool lost = false;  ///< Until the player continues.
    bool skullHit = false;
    bool darkGreenHit = false;

    int burstStreak = 0;  ///< Shots in a row whose group burst.
    int matchGuidesShown = 0;
    bool redLanternFired = false;

    BubbleType randomColour() const;
};

/// What lasts from one release to the next; the elves can end the turn more than once in that time.
struct Shot {
    int lowestRow = 0;  ///< When it was released.
    bool floaterBurst = false;
    bool counterBurst = false;

    // The steps that the special kinds take once per shot.
    bool countersDone = false;
    bool togglesDone = false;
    bool leavesDone = false;
    bool cannonsDone = false;
};

/// Where the last shot came to rest.
struct Landing {
    Cell cell;
    BubbleType kind = BubbleType::none;
    BubbleType ghostUnder = BubbleType::none;  ///< The colour of the ghost whose place it took, if it did.
    int sameColourCount = 0;                   ///< The bubbles that the same-colour fill has marked.
};

/// What has happened since the present resolution began.
struct Turn {
    ShotTally tally;
    bool matchResolved = false;  ///< A plain or colour shot: only then do fallen bubbles charge lanterns.
    bool groupBurst = false;
    bool lanternShot = false;
    bool lanternFired = false;  ///< The landing set off a lantern on the board.
    bool giftBagSeen = false;
    bool landingReacted = false;  ///< Something swallowed the shot, or fog, a cloud or a stone was hit.
    bool stoneOnly = false;       ///< The shot touches nothing but stones, and falls off.
    bool lanternsDrained = false;
    bool dropCheckDone = false;
    std::vector<Cell> diceRolled;
    float readyReturnSeconds = 0.3F;  ///< How long the ready bubble takes to come back after a tool's shot.

    // What the hits of a blast tell the lantern or tool that made it.
    float blastEndTime = 0;
    float coverFlightEndTime = 0;
    float ringWait = 0;
};
