/*
 * Reads the options, builds the one `Driver` and lets it answer standard input on standard output
 * until the commands or the game end.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/arguments.h"
#include "drive/commands.h"

namespace {

// Global because a quick-exit handler takes no arguments. On a normal return it also goes after
// the driver that uses the folder.
std::optional<drive::TemporaryFolder> temporaryData;

/// The game may end the process in mid-command, and then no destructor runs.
void finishAtQuickExit() {
    // The interrupted command can't answer for itself. The flush matters, since a quick exit
    // doesn't flush the stream.
    std::cout << R"({"ok":true})" << std::endl;
    temporaryData.reset();
}

}  // namespace

int main(int argc, char** argv) try {
    drive::Options options;
    CLI::App app("Runs the game without a display, on simulated time, steered by commands on standard input.");
    app.footer("Commands, one a line, each answered by a line of JSON:\n" + drive::commandSummary());
    app.add_option("--data", options.data, "The folder of the save (default: a temporary one)")->type_name("DIR");
    app.add_flag("--tall", options.tall, "The 720 x 1440 screen");
    app.add_option("--seed", options.seed, "Varies the random numbers")->capture_default_str();
    app.add_option_function<std::string>(
        "--now", [&](const std::string& time) { options.now = drive::parseDateTime(time); },
        "Where the wall clock starts (default: 2026-03-01T10:15:07)");
    app.add_option("--server", options.server, "local, none or a URL")->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    }

    // Made here and not by `Driver`, whose own folder would be left behind by a quick exit.
    if (options.data.empty()) options.data = temporaryData.emplace().path();
    std::at_quick_exit(finishAtQuickExit);
    drive::Driver driver(options);
    drive::serve(driver, std::cin, std::cout);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "plimbo-drive: " << error.what() << '\n';
    return 1;
}
