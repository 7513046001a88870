#pragma once

#include <utility>

#include "engine/base/per_run.h"

namespace engine {

/// A global or static variable that goes back to its initial value when the run ends. Main thread only.
template <class T>
class RunVariable {
public:
    constexpr RunVariable() : RunVariable(T{}) {}
    constexpr explicit RunVariable(T initial) : initial_(initial), value_(initial) {}
    RunVariable(const RunVariable&) = delete;

    RunVariable& operator=(T value) {
        if (!std::exchange(assigned_, true)) {
            atEndOfRun([this] {
                value_ = initial_;
                assigned_ = false;
            });
        }
        value_ = value;
        return *this;
    }
    T get() const { return value_; }
    operator T() const { return value_; }

private:
    const T initial_;
    T value_;
    bool assigned_ = false;
};

}  // namespace engine
