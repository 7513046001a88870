/** A surface with an OpenGL ES 2 context, as a phone gives one to an app. Only one lives at a time. */
public class Surface {
    /** Makes a new context and makes it current, on a surface filled with one colour. */
    public static native void create(int width, int height);
    /** Destroys the context and all that was made in it. */
    public static native void destroy();
    public static native int[] pixels();
}
