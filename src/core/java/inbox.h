#pragma once

#include <atomic>

#include "core/java/pending_payments.h"

/// What the Java side has reported, for the main thread to poll. Private to core.
struct Inbox {
    std::atomic<bool> videoWatched;
    std::atomic<bool> videoAvailable;
    std::atomic<bool> offerwallAvailable;
    std::atomic<bool> ownBigAdWanted;
    PendingPayments payments;

    void reset() { videoWatched = videoAvailable = offerwallAvailable = ownBigAdWanted = false; }
};

inline Inbox& inbox() {
    static auto* const instance = new Inbox;  // Never destroyed: a report may come while the process ends.
    return *instance;
}
