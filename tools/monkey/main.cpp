/*
 * The command line of the monkey. It parses one subcommand, then runs that kind of round once for
 * each seed from the first on. A Fault ends its round only: it is printed with its seed and
 * counted, and the exit code is 1 if there was any. Other exceptions end the whole run.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/missing.h"
#include "engine/io/files.h"
#include "monkey/fault.h"
#include "monkey/fuzz.h"
#include "monkey/monkey.h"

using namespace monkey;

namespace {

struct Play {
    int inputs = 5000;
    bool verbose = false;
    bool listTaps = false;
    std::string picture;
};

void play(std::uint64_t seed, const Play& settings) {
    // A monkey that buys is soon rich, and never meets what a poor player does.
    Monkey monkey({.seed = seed, .buys = seed % 2 == 0, .log = settings.verbose ? &std::cout : nullptr});
    try {
        monkey.play(settings.inputs);
    } catch (const Fault&) {
        // The monkey is still alive here, so its game can be drawn; after the rethrow it is gone.
        if (!settings.picture.empty()) monkey.game().shot(settings.picture);
        throw;
    }
    // Reached only by a play without a fault.
    for (const std::string& name : engine::missingNames()) std::cout << "missing " << name << '\n';
    if (!settings.listTaps) return;
    for (const auto& [path, taps] : monkey.hands().taps()) std::cout << "tapped " << path << ' ' << taps << '\n';
}

}  // namespace

// The try covers the whole body, so errors outside the loop, too, end in a message and code 1.
int main(int argc, char** argv) try {
    CLI::App app("Plays the game at random, or feeds it damaged data, to find crashes and dead ends.");
    // Set before the subcommands are added, because they take over the fallthrough setting when
    // they are made. With it, --seed may also stand after the subcommand's name.
    app.require_subcommand(1)->fallthrough();
    std::uint64_t first = 1, seeds = 1;
    app.add_option("--seed", first, "The first seed");
    app.add_option("--seeds", seeds, "How many seeds to try");

    Play settings;
    CLI::App* playing = app.add_subcommand("play", "Gives random inputs");
    playing->add_option("--inputs", settings.inputs, "Inputs for each seed");
    playing->add_flag("--verbose", settings.verbose, "Prints each input");
    playing->add_flag("--taps", settings.listTaps, "Prints how often each button was tapped");
    playing->add_option("--picture", settings.picture, "A PNG to write of the screen at a fault");
    const CLI::App* replies = app.add_subcommand("replies", "Garbles the server's replies");
    const CLI::App* save = app.add_subcommand("save", "Damages the save");
    const CLI::App* threads = app.add_subcommand("threads", "Has the Java side report from threads of its own");
    std::string sample;
    CLI::App* pictures = app.add_subcommand("pictures", "Garbles a downloaded picture");
    pictures->add_option("file", sample, "A small PNG or JPEG")->required()->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    int faults = 0;
    // With --seed 5 --seeds 3 this runs 5, 6 and 7.
    for (std::uint64_t seed = first; seed < first + seeds; ++seed) {
        std::cout << "seed " << seed << std::endl;  // Before the round, which may crash.
        try {
            // A subcommand converts to true if it was given, and just one can be.
            if (*playing) play(seed, settings);
            if (*replies) fuzzReplies(seed);
            if (*threads) reportFromThreads(seed);
            if (*save) fuzzSave(seed);
            if (*pictures) fuzzPictures(seed, engine::readFile(sample).value());
        } catch (const Fault& fault) {
            std::cout << "fault with seed " << seed << ": " << fault.what() << std::endl;
            ++faults;
        }
    }
    return faults > 0 ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
