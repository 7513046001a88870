#pragma once

/// The seven things that the Java side reports. Any thread may call, at any time: each only leaves word for the main
/// thread. Purchases and offerwall coins are in the save when the call returns.
struct JavaReports {
    /// A rewarded video was watched to the end.
    static void sendVideoWatched();
    /// 1: a rewarded video is available.
    static void sendVideoStatus(int status);
    static void notifyItemBought(int storeItem);
    /// 1: the offerwall is available.
    static void sendOfferwallStatus(int status);
    /// Replaces an amount that has not been credited yet.
    static void notifyOfferwallCoinsGot(int coins);
    /// 0 ends the process at once.
    static void sendCommand(int command);
    /// Asks for the game's own big ad.
    static void notifyShowOurBigAd();
};
