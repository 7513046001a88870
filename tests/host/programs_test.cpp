// The programs as a shell runs them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "drive/temporary_folder.h"
#include "support/virtual_display.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Runs the built programs as separate processes and judges them by exit status and output. The
// folder is new for each test and holds the game's data, so no run touches a player's save.
class Programs : public testing::Test {
protected:
    std::string plimbo(const std::string& options = "", const std::string& program = builtProgram("plimbo")) const {
        return "XDG_DATA_HOME=" + folder.path().string() + " SDL_AUDIODRIVER=absent " + program + " " + options;
    }

    static void expectRefusal(const std::string& command, const std::string& reason) {
        const auto [status, output] = Process(command).finish();
        EXPECT_EQ(status, 1) << command;
        EXPECT_THAT(output, HasSubstr(reason));
        // Exactly one line break means that the reason came alone, without further messages.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }

    drive::TemporaryFolder folder;
};

TEST_F(Programs, BadInputEndsTheGameWithOneClearLine) {
    EXPECT_EQ(Process(plimbo("--help")).finish().status, 0);
    expectRefusal(plimbo("--wide"), "--wide");
    expectRefusal(plimbo("--server ftp://example.org"), "ftp://example.org");
    // `/dev/null` is not a directory, so no folder can be made below it.
    expectRefusal(plimbo("--data /dev/null/plimbo"), "/dev/null/plimbo");
    expectRefusal("-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR " + plimbo(), "no display");

    // A copy of the program alone, in a folder without the assets.
    const fs::path stray = folder.path() / "bin/plimbo";
    fs::create_directories(stray.parent_path());
    fs::copy_file(builtProgram("plimbo"), stray);
    expectRefusal(plimbo("", stray), "assets are missing");
}

TEST_F(Programs, TheGameRunsInAWindowAndKeepsItsSaveToItselfSlow) {
    // Declared before the game, so that the display outlasts the process that draws on it.
    const VirtualDisplay display;
    Process game(plimbo("--tall"));
    EXPECT_THAT(VirtualDisplay::act("Plimbo", "getwindowgeometry").output, HasSubstr("360x720"));
    EXPECT_TRUE(fs::exists(folder.path() / "plimbo/save.db"));
    // The second process shares the data folder with the one still running, and has to be refused.
    expectRefusal(plimbo(), "nother copy");

    const auto [status, output] = game.terminate();
    EXPECT_EQ(status, 0) << output;
}

TEST_F(Programs, TheDriveToolEndsWellWhenTheJavaSideEndsTheProcess) {
    const fs::path script = folder.path() / "script";
    // The stream is a temporary, so the script is written out and closed before the tool reads it.
    std::ofstream(script) << "launch\njava sendCommand 0\nscene\n";
    const auto [status, output] = Process(builtProgram("plimbo-drive") + " < " + script.string()).finish();
    EXPECT_EQ(status, 0);
    // Two replies for three commands: the second ends the process, so `scene` is never answered.
    EXPECT_EQ(output, "{\"ok\":true}\n{\"ok\":true}\n");
    expectRefusal(builtProgram("plimbo-drive") + " --now tomorrow", "tomorrow");
}

}  // namespace
