/*
 * Turns a prefix, a frame count and a frame time into a sprite action, forwards or backwards,
 * through the shared builders.
 */
#include "board/effects/flipbook.h"

#include <string>

#include "core/ui/builders.h"
#include "engine/ui/sprite.h"

engine::Action Flipbook::play(int start) const {
    return engine::animate(addAnimation(prefix, count, secondsPerFrame, std::string(prefix), start));
}

engine::Action Flipbook::playBackwards() const {
    return engine::animate(addEarlierAnimation(prefix, count, secondsPerFrame, std::string(prefix)));
}
