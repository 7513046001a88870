#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>

#include "core/screen.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/wall_clock.h"
#include "engine/gfx/pictures.h"
#include "engine/io/installation.h"
#include "engine/render/window.h"
#include "host/desktop/desktop_java_side.h"
#include "host/desktop/dialog.h"
#include "host/game/game.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* title = "Plimbo";
constexpr const char* iconPicture = "window_icon";

struct Options {
    fs::path data;
    std::string server = "local";
    bool tall = false;
    bool verbose = false;
};

void complain(const std::string& problem) {
    std::cerr << "plimbo: " << problem << '\n';
}

fs::path defaultDataFolder() {
    // An unset variable becomes an empty path, which is not absolute and so is passed over like a
    // relative one. With XDG_DATA_HOME unset and HOME at /home/panda, the folder is
    // /home/panda/.local/share/plimbo.
    const auto variable = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
    if (const fs::path chosen = variable("XDG_DATA_HOME"); chosen.is_absolute()) return chosen / "plimbo";
    if (const fs::path home = variable("HOME"); home.is_absolute()) return home / ".local/share/plimbo";
    throw std::runtime_error("there is no home folder to save in; name one with --data");
}

/// Nothing when only help was asked for.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    CLI::App app("Plimbo: shoot bubbles and free the baby pandas. The mouse is your finger; Escape goes back.",
                 "plimbo");
    app.add_option("--data", options.data, "Where to save (default: $XDG_DATA_HOME/plimbo)")->type_name("DIR");
    app.add_flag("--tall", options.tall, "The shape of a tall phone, 720 x 1440");
    app.add_option("--server", options.server, "Where to ask for the time and for promotions (default: nowhere)")
        ->type_name("URL");
    app.add_flag("--verbose", options.verbose, "Log messages and analytics to standard error");
    try {
        // CLI11 reports a call for help as an exception too. Its type derives from ParseError, so
        // it has to be caught first.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }
    // A value without a scheme, such as the default `local`, is passed on unchecked.
    if (options.server.find("://") != std::string::npos && !engine::isWebAddress(options.server)) {
        throw std::runtime_error("--server needs an http or https address, not " + options.server);
    }
    // Looked up only when no folder was named, so --data still works where there is no home
    // folder.
    if (options.data.empty()) options.data = defaultDataFolder();
    return options;
}

/// Closing the window instead of answering is a no.
bool ask(engine::Window& window, const std::string& text, const std::string& yes, const std::string& no) {
    Dialog dialog(title, text, yes, no);
    const auto take = [&](const engine::Input& input) { dialog.take(input); };
    const auto draw = [&](engine::Canvas& canvas) { dialog.draw(canvas); };
    while (!dialog.answer() && window.runModalFrame(take, draw)) continue;
    return dialog.answer().value_or(false);
}

void play(const Options& options) {
    std::vector<std::string> saveProblems;  // Told between frames: a dialog must not open in mid-write.
    std::optional<DesktopJavaSide> java;    // Outlasts the run.
    engine::Runtime runtime;
    // The handler keeps a reference to saveProblems, which is declared first and so destroyed
    // last.
    openGameData(engine::installedAssets(), options.data, [&](const std::string& problem) {
        complain(problem);
        saveProblems.push_back(problem);
    });

    engine::Window window(title, designFrame(options.tall));
    // The device is opened in either case; verbose decides only whether a failure is told.
    if (!engine::audio().openDevice() && options.verbose) complain("no sound device; playing in silence");
    const auto tell = [&](const std::string& text) { ask(window, text, "OK", ""); };
    // Made after the window, because its callbacks refer to it.
    java.emplace(DesktopOptions{.tall = options.tall,
                                .verbose = options.verbose,
                                .ask = std::bind_front(ask, std::ref(window)),
                                .notify = tell});
    if (options.verbose) engine::setLogSink([](std::string_view line) { std::clog << line << '\n'; });
    engine::random().salt(engine::wallClock().microseconds());  // Or each launch would begin with the same draws.
    startGame(*java, options.server);
    if (const engine::Frame icon = engine::frameNamed(iconPicture)) window.setIcon(engine::imageOf(*icon));

    for (Clock::time_point last = Clock::now(); window.runFrame(runtime);) {
        const Clock::time_point now = Clock::now();
        // `last` is moved on before update runs, so time spent in a dialog there counts towards
        // the next call: a video begun just before a ten-second dialog is over at the next update.
        java->update(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        // Takes the list before telling it, as a dialog runs frames in which a new problem may be
        // added; that one is told after the next frame.
        for (const std::string& problem : std::exchange(saveProblems, {})) tell(problem);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    // After --help there are no options: nothing is played, and the exit code is success.
    if (const auto options = parseOptions(argc, argv)) play(*options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    complain(error.what());
    return EXIT_FAILURE;
}
