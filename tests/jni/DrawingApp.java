import java.util.Arrays;
import org.pavex2dx.cpp.Engine;

/**
 * An app that shows the game: DrawingApp LIBRARY SURFACE_LIBRARY ASSETS DATA. Its surface is lost on the way, as a
 * phone's is in the background.
 */
public class DrawingApp {
    static final int WIDTH = 360, HEIGHT = 640;

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        System.load(arguments[1]);
        Surface.create(WIDTH, HEIGHT);
        int[] untouched = Surface.pixels();
        Engine.draw(WIDTH, HEIGHT);
        Engine.start(arguments[2], arguments[3], null);
        for (int frame = 0; frame < 5 * 60; frame++) Engine.advance(1 / 60.0);
        Engine.draw(0, 0);
        Engine.draw(WIDTH, -1);
        System.out.println("untouched: " + Arrays.equals(untouched, Surface.pixels()));

        Engine.draw(WIDTH, HEIGHT);
        int[] frame = Surface.pixels();
        System.out.println("colours: " + Arrays.stream(frame).distinct().count());

        Engine.setInBackground(true);
        Surface.destroy();
        Surface.create(WIDTH, HEIGHT);
        Engine.contextLost();
        Engine.setInBackground(false);
        Engine.draw(WIDTH, HEIGHT);
        System.out.println("drawn again: " + Arrays.equals(frame, Surface.pixels()));

        System.out.print("missing:\n" + Engine.missing());
        Engine.stop();
        Surface.destroy();
    }
}
