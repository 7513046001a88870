#pragma once

#include <set>

#include "board/board_surroundings.h"
#include "board/bubble/bubble.h"

/// What the tools and lanterns have made of the coming shot. They set it; aiming, flight and resolution read it.
struct Armament {
    /// The level index on which every shot is a colour bubble, once the first has been armed.
    static constexpr int colourLessonLevel = 11;

    bool colourBubble = false;
    bool colourLesson = false;
    bool bird = false;
    std::set<ShooterTool> tools;  ///< Armed until the end of their turn.
    bool toolUsed = false;        ///< The shot that has left was a tool's, and costs no shot.
    bool superSight = true;
    bool glassInPlay = false;             ///< A tool that makes glass has been used.
    std::set<Role> rolesGlazed;           ///< What those tools have turned into glass.
    engine::Weak<engine::Node> launcher;  ///< The picture of an armed delete five or sparkling blast.
    /// The ready bubble's own colour, while a tool or a lantern takes its place.
    BubbleType savedReadyKind = BubbleType::blue;

    std::set<BubbleType> lanterns;  ///< The colours of the loaded ones.
    int lanternCount = 0;           ///< The loads that count toward a combination.
    bool lanternLock = false;       ///< A lantern button was used: no tool can be armed until the shot.
    /// The yellow lantern's left and right shot. They and the ready bubble carry the lanterns' marks by `markTag`.
    std::array<engine::Ref<PatientThose>, 2> sideShots;

    bool has(ShooterTool tool) const { return tools.contains(tool); }
    bool isLoaded(BubbleType colour) const { return lanterns.contains(colour); }
    bool firesSideShots() const { return isLoaded(BubbleType::yellow) && lanternCount <= 2; }
    /// Whether the guide and the trail take the look of the tools.
    bool glitters() const { return colourBubble || !lanterns.empty(); }

    /// Shows the side shots with the marks of the loaded lanterns, or hides them when they will not fly.
    void updateMergeToolActual() const;
    /// Forgets the lanterns and removes the side shots.
    void unloadLanterns();
};
