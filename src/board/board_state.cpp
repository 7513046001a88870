/*
 * Reads the board's options from the save and draws an attempt's random colours.
 */
#include "board/board_state.h"

#include "core/player/keys.h"
#include "engine/base/random.h"

BoardOptions BoardOptions::fromSave() {
    return {.contentTier = Key::contentTier.getOr(1),
            .newBubbleArt = Key::newBubbles.get(),
            .newPandaArt = Key::newBubbleMotion.get(),
            .elvesAllowed = Key::showElves.get()};
}

BubbleType Attempt::randomColour() const {
    // An empty list leaves no index to draw, hence the fixed blue.
    return colours.empty() ? BubbleType::blue : colours[engine::random().below(static_cast<int>(colours.size()))];
}
