/*
 * Hands out the current clock through a pointer that starts at noClock; only an address is kept,
 * so a clock must outlive its use.
 */
#include "core/server_time.h"

#include "engine/base/run_variable.h"

namespace {

const ServerTime noClock;
engine::RunVariable<const ServerTime*> current{&noClock};

}  // namespace

const ServerTime& serverTime() {
    return *current;
}

void setServerTime(const ServerTime& clock) {
    current = &clock;
}
