import java.util.List;
import org.pavex2dx.cpp.Engine;
import org.pavex2dx.cpp.Game;

/** The least of an app: App LIBRARY ASSETS DATA. Its CJni is whichever the class path holds. */
public class App {
    public static void main(String[] arguments) throws InterruptedException {
        System.load(arguments[0]);
        Game.notifyItemBought(12);  // Before there is a save to keep it in.
        try {
            Engine.start(arguments[1], arguments[2], null);
        } catch (IllegalStateException refusal) {
            System.out.println("refused: " + refusal.getMessage());
            return;
        }

        Thread reporter = new Thread(() -> {
            Game.sendVideoStatus(1);
            Game.sendOfferwallStatus(1);
            Game.sendVideoWatched();
            Game.notifyShowOurBigAd();
            Game.sendCommand(1);
            for (int item : List.of(26, 27)) Game.notifyItemBought(item);
            Game.notifyOfferwallCoinsGot(40);
        });
        reporter.start();
        for (int frame = 0; frame < 30; frame++) Engine.advance(1 / 60.0);
        reporter.join();

        Engine.touch(Engine.BEGAN, 0.5f, 0.5f);
        Engine.touch(Engine.ENDED, 0.5f, 0.5f);
        Engine.back();
        Engine.setInBackground(true);
        Engine.setInBackground(false);
        System.out.println("running: " + Engine.advance(1 / 60.0));

        Thread quitter = new Thread(() -> Game.sendCommand(0));
        quitter.start();
        quitter.join();
        System.exit(1);
    }
}
