#pragma once

#include <functional>
#include <string>
#include <variant>

#include "engine/scene/touch.h"
#include "engine/scene/touch_router.h"

namespace engine {

struct TouchInput {
    TouchEvent event;
    Vec2 point;
};
/// Typed characters for the text field that has the focus, in UTF-8; "\b" erases one and "\n" ends the entry.
struct TextInput {
    std::string text;
};
/// A turn of the mouse wheel with the pointer at `point`, in notches: y away from the user, x to the right.
struct WheelInput {
    Vec2 point;
    Vec2 notches;
};
using Input = std::variant<TouchInput, KeyCode, TextInput, WheelInput>;

/// One run of the engine. A host makes it, opens the services (files, store, audio), starts the game and then feeds
/// it time and input. Its end takes every node, singleton and service with it. There is one at a time.
class Runtime {
public:
    /// After a slow frame, time beyond this many steps is dropped.
    static constexpr int maxStepsPerFrame = 6;

    Runtime() = default;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Advances the world by one step; in the background only the simulated wall clock moves.
    void step();
    /// Runs the steps that are due after `seconds` of real time, and returns how many.
    int advance(double seconds);

    /// All input passes here.
    void send(const Input& input);

    void enterBackground();
    void enterForeground();
    bool inBackground() const { return inBackground_; }

private:
    TouchRouter touches_;
    double unspent_ = 0;
    bool inBackground_ = false;
};

}  // namespace engine
