/*
 * Checks the line commands by which the game is driven from outside, from the parsing of a line to
 * its JSON answer. Most tests send single lines through ask, while serve reads a whole stream and
 * answers in order. The fixture shows an empty root node, and the buttons that tests add to it
 * write their paths into tapped, so the order of taps can be read from one string.
 */
#include "drive/commands.h"

#include <sstream>

#include "drive/arguments.h"
#include "engine/io/files.h"
#include "engine/scene/stage.h"
#include "engine/ui/sprite.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::StartsWith;

class DriveCommands : public GameTest {
protected:
    DriveCommands() {
        root->setName("root");
        game->show(root);
    }

    Button* addButton(Node* parent, const std::string& name, Vec2 position) {
        auto* button = parent->add<Button>();
        button->setName(name);
        button->setSize({100, 40});
        button->setPosition(position);
        button->setTouchHandler([this](Widget* sender, TouchEvent event) {
            // Only a finished touch counts, so a press without its release leaves no trace.
            if (event == TouchEvent::ended) tapped += sender->path() + " ";
        });
        return button;
    }
    std::string ask(const std::string& line) { return drive::answer(*game, line); }

    Node* root = make<Node>();
    std::string tapped;
};

TEST_F(DriveCommands, AnswersEachCommandWithOneLineAndSkipsTheRest) {
    // Seven lines give five answers: the remark and the blank line are skipped without one, and
    // neither the carriage return nor the leading spaces disturb a command.
    std::istringstream in("; a remark\n\nset coins -5\r\n  get coins\nset on true\nget on\nget absent\n");
    std::ostringstream out;
    drive::serve(*game, in, out);
    EXPECT_EQ(out.str(), R"({"ok":true}
{"ok":true,"value":-5}
{"ok":true}
{"ok":true,"value":true}
{"ok":true,"value":null}
)");
    restart();
    // The value was written to the save, not just held by the run that ended.
    EXPECT_EQ(ask("get coins"), R"({"ok":true,"value":-5})");
}

TEST_F(DriveCommands, ABadCommandChangesNothing) {
    const auto before = wallClock().microseconds();
    for (const char* line :
         {"dance", "set coins", "set coins 1.5", "set coins 99999999999", "wait -1", "wait nan", "wait 1 2", "clock 1x",
          "tap 1 y", "tap nowhere", "press 1", "shot /no/such/folder.png", "tap \xFF", "tap #-1", "tap #x", "scene",
          "java shout", "java notifyItemBought", "layout absent"}) {
        EXPECT_THAT(ask(line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
    // Lines such as wait 1 2 and clock 1x begin well, so a command must be checked to its end
    // before it moves the time.
    EXPECT_EQ(wallClock().microseconds(), before);
    EXPECT_FALSE(store().find("coins"));
}

TEST_F(DriveCommands, TapsByPathOnlyWhatAFingerCouldReach) {
    addButton(addButton(root, "left", {100, 100}), "ok", {50, 200});
    addButton(root, "ok", {300, 100});
    addButton(root, "book", {500, 100});
    addButton(root, "hidden", {500, 300})->setVisible(false);
    // Two buttons are called ok, and a longer path tells them apart. Names match as a whole, so
    // book is not a third candidate.
    EXPECT_THAT(ask("tap ok"), HasSubstr("several"));
    EXPECT_THAT(ask("tap hidden"), HasSubstr("no visible"));
    ask("tap left/ok");
    ask("tap root/ok");
    ask("tap 500 100");

    // The panel covers the whole stage and takes the touches, so the book button is still visible
    // but out of reach.
    root->add<Panel>(stage().designSize())->setTouchable(true);
    EXPECT_THAT(ask("tap book"), HasSubstr("would not reach"));
    EXPECT_EQ(tapped, "root/left/ok root/ok root/book ");
}

TEST_F(DriveCommands, ViewListsWhatIsOnScreenBackToFront) {
    addButton(root, "front", {100, 100});
    addButton(root, "behind", {100, 100})->setZOrder(-1);
    addButton(root, "away", {-100, 100});
    // Positions are centres: 100 - 100 / 2 = 50 and 100 - 40 / 2 = 80. The button with z-order -1
    // comes first although it was added later, and is covered by the other. The third spans -150
    // to -50 and is left out as off screen.
    EXPECT_EQ(ask("view"), R"({"ok":true,"texts":[],"buttons":[)"
                           R"({"path":"root/behind","box":[50.0,80.0,100.0,40.0],"enabled":true,"reachable":false},)"
                           R"({"path":"root/front","box":[50.0,80.0,100.0,40.0],"enabled":true,"reachable":true}]})");
}

TEST_F(DriveCommands, TheClockMovesWithStepsAndAlone) {
    int ticks = 0;
    root->schedule("tick", 1, [&](float) { ++ticks; });
    for (const char* line : {"wait 2", "clock -3600", "background", "wait 5", "foreground", "wait 1"}) ask(line);
    // Two ticks come from the first wait and one from the last. Setting the clock back causes
    // none, and neither do the five seconds in the background.
    EXPECT_EQ(ticks, 3);
    // The wall clock does count the background: 2 - 3600 + 5 + 1 = -3592 seconds in all.
    EXPECT_EQ(wallClock().local(), drive::parseDateTime("2026-03-01T09:15:15"));
    for (const char* time : {"2026-02-30T00:00:00", "2026-03-01", "2026-03-01T25:00:00", "now"}) {
        EXPECT_THROW(drive::parseDateTime(time), drive::Error) << time;
    }
}

TEST_F(DriveCommands, ShotsHaveTheDesignSize) {
    const std::filesystem::path file = dataFolder.path() / "shot.png";
    options.tall = true;
    // The driver is started anew so that the changed option takes effect.
    restart();
    ask("shot " + file.string());
    // A file that was not written reads as empty and fails the comparison.
    EXPECT_EQ(declaredSize(readFile(file).value_or("")), (PixelSize{720, 1440}));
}

TEST_F(DriveCommands, LaunchesTheGameAndSpeaksForItsJavaSide) {
    options.tall = true;
    restart();
    EXPECT_EQ(ask("launch"), R"({"ok":true})");
    EXPECT_THAT(ask("launch"), HasSubstr("already"));
    EXPECT_EQ(ask("scene"), R"({"ok":true,"scene":"transition"})");
    EXPECT_EQ(stage().designSize(), Size(720, 1440));
    EXPECT_THAT(ask("sent"),
                AllOf(HasSubstr(R"([["pavexGetValue",1],)"), HasSubstr(R"(["onEvent","game_start","1"])")));
    // Asking also empties the list, so a second question finds nothing new.
    EXPECT_EQ(ask("sent"), R"({"ok":true,"calls":[]})");
    ask("java notifyItemBought 5");
    // No time passes after the report, so the item is seen while it still waits in the save.
    EXPECT_EQ(ask("get fair_dataset"), R"({"ok":true,"value":5})");
}

TEST_F(DriveCommands, StopsWhenTheGameEnds) {
    root->after(1, [] { stage().quit(); });
    std::istringstream in("wait 5\nview\n");
    std::ostringstream out;
    drive::serve(*game, in, out);
    // The game quits during the wait, which is still answered; the view after it is never reached.
    EXPECT_EQ(out.str(), "{\"ok\":true}\n");
}

}  // namespace
