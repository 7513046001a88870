package org.pavex2dx.cpp;

/** The reports to the game. Any thread may call. */
public class Game {
    public static native void sendVideoWatched();
    public static native void sendVideoStatus(int status);
    public static native void notifyItemBought(int storeItem);
    public static native void sendOfferwallStatus(int status);
    public static native void notifyOfferwallCoinsGot(int coins);
    public static native void sendCommand(int command);
    public static native void notifyShowOurBigAd();
}
