package org.pavex2dx.cpp;

/** The game's time, input and surface. One thread makes all of these calls. */
public class Engine {
    public static final int BEGAN = 0, MOVED = 1, ENDED = 2, CANCELLED = 3;

    /** Throws IllegalStateException when the assets or the save cannot be had. A null server is the built-in one. */
    public static native void start(String assets, String data, String server);
    /** False once the game has asked to end. */
    public static native boolean advance(double seconds);
    /**
     * Draws into the current OpenGL ES 2 context, which needs a stencil buffer and must last until `stop` or
     * `contextLost`. Nothing happens before `start`, or on a surface without pixels.
     */
    public static native void draw(int width, int height);
    /**
     * Says that the context which `draw` used is gone, with all that was made in it, as when the surface was
     * destroyed in the background. Call it before drawing into the next context, or stopping without one: a
     * renderer's surface-created callback is the place. The next `draw` makes everything again.
     */
    public static native void contextLost();
    /** `x` and `y` are shares of the surface, from its top left. */
    public static native void touch(int event, float x, float y);
    public static native void back();
    public static native void setInBackground(boolean inBackground);
    public static native void stop();
    /** What the game asked for and did not find, as "kind: name" lines; empty when all was there. */
    public static native String missing();
}
