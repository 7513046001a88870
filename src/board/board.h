#pragma once

#include <algorithm>

#include "board/board_listener.h"
#include "board/board_state.h"
#include "board/board_surroundings.h"
#include "board/bubble/bubble_grid.h"
#include "board/effects/effects.h"
#include "board/effects/shows.h"
#include "board/goal/pandas.h"
#include "board/kinds/cannons.h"
#include "board/kinds/counters.h"
#include "board/kinds/elves.h"
#include "board/kinds/leaves.h"
#include "board/kinds/question_marks.h"
#include "board/setup/intro.h"
#include "board/shooter/aim_guide.h"
#include "board/shooter/armament.h"
#include "board/shooter/fireball.h"
#include "board/shooter/flight.h"
#include "board/shooter/shooter_queue.h"
#include "board/shooter/target_markers.h"
#include "board/shooter/touch_input.h"
#include "board/turn/drop.h"
#include "board/turn/scoring.h"
#include "board/turn/turn_end.h"

/// Those whom the board talks to. None is ever null.
struct Audience {
    LeafletLayerInterface* listener;
    BoardScene* scene;
    BoardHud* hud;
};

/// One attempt at a level: its state, grouped by how long it lasts, and the collaborators that play it. What needs no
/// state of its own is a function that takes the board. The next level gets a new one.
struct Board : Audience {
    Board(engine::Node& node, engine::TouchListener& touch, const Audience& audience)
        : Audience(audience), layer(node), input(*this, touch) {}

    /// Raises `pendingEffectTime` to at least this.
    void waitAtLeast(float seconds) { pendingEffectTime = std::max(pendingEffectTime, seconds); }

    engine::Node& layer;
    const BoardOptions options = BoardOptions::fromSave();

    Attempt attempt;
    Shot shot;
    Landing landing;
    Turn turn;
    Armament armed;
    /// The longest delay among the effects of this turn; its later steps wait that out.
    float pendingEffectTime = 0;

    BubbleGrid grid;
    Effects effects{layer};
    Shows shows{layer, effects};
    Intro intro{*this};

    TouchInput input;
    ShooterQueue queue{*this};
    AimGuide guide{*this};
    TargetMarkers markers{*this};
    Flight flight{*this};
    Fireball fireball{*this};

    TurnEnd turnEnd{*this};
    Drop drop{*this};
    Scoring scoring{*this};
    Pandas pandas{*this};

    QuestionMarks questionMarks{*this};
    Counters counters{*this};
    Leaves leaves{*this};
    Cannons cannons{*this};
    Elves elves{*this};
};
