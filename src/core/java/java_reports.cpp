/*
 * Turns reports into flags or payments in the inbox, which the main thread polls later, so a
 * report runs no game logic on the thread that brings it. The exit command is the exception and
 * acts on the spot.
 */
#include "core/java/java_reports.h"

#include <cstdio>
#include <cstdlib>

#include "core/java/inbox.h"

namespace {

constexpr int available = 1;
constexpr int exitCommand = 0;

}  // namespace

void JavaReports::sendVideoWatched() {
    inbox().videoWatched = true;
}

void JavaReports::sendVideoStatus(int status) {
    inbox().videoAvailable = status == available;
}

void JavaReports::notifyItemBought(int storeItem) {
    inbox().payments.addItem(storeItem);
}

void JavaReports::sendOfferwallStatus(int status) {
    inbox().offerwallAvailable = status == available;
}

void JavaReports::notifyOfferwallCoinsGot(int coins) {
    inbox().payments.setOfferwallCoins(coins);
}

void JavaReports::sendCommand(int command) {
    if (command != exitCommand) return;
    // No destructors: the main thread may be in mid-step, and everything is saved already.
    std::fflush(stdout);
    std::quick_exit(EXIT_SUCCESS);
}

void JavaReports::notifyShowOurBigAd() {
    // The bridge calls this too, when it replaces an interstitial.
    inbox().ownBigAdWanted = true;
}
