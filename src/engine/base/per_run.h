#pragma once

#include <functional>

namespace engine {

/// Calls `reset` when the present run of the engine ends, before those registered earlier.
void atEndOfRun(std::function<void()> reset);

/// Ends the run: called by the `Runtime`'s destructor.
void endRun();

/// Process-wide state that is made on first use and lasts for one run of the engine, so that one process can start
/// the game, end it and start it again from nothing but its save. Declare it `static`; main thread only.
template <class T>
class PerRun {
public:
    T& operator*() {
        if (!value_) {
            value_ = new T();
            atEndOfRun([this] {
                delete value_;
                value_ = nullptr;
            });
        }
        return *value_;
    }
    T* operator->() { return &**this; }

private:
    T* value_ = nullptr;  // Left alone at process exit, when what it refers to may be gone already.
};

}  // namespace engine
