package org.pavex2dx.cpp;

/** The game's time, input and surface. One thread makes all of these calls. */
public class Engine {
    public static final int BEGAN = 0, MOVED = 1, ENDED = 2, CANCELLED = 3;

    /** Throws IllegalStateException when the assets or the save cannot be had. A null server is the built-in one. */
    public static native void start(String assets, String data, String server);
    /** False once the game has asked to end. */
    public static native boolean advance(double seconds);
    /** Draws into the current OpenGL ES 2 context, which needs a stencil buffer and must last until `stop`. */
    public static native void draw(int width, int height);
    /** `x` and `y` are shares of the surface, from its top left. */
    public static native void touch(int event, float x, float y);
    public static native void back();
    public static native void setInBackground(boolean inBackground);
    public static native void stop();
}
