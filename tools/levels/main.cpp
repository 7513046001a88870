/*
 * Runs the level tools from the command line, one subcommand at a time. make, tune, check and play
 * handle each chosen level as a job of its own through inProcesses(), while sheet and plot work on
 * their whole input at once and return before that. Levels are read from and written to one Shelf,
 * and make and check report a failure by throwing. The output of play is the input of plot.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <thread>

#include "levels/checker.h"
#include "levels/composer.h"
#include "levels/curriculum.h"
#include "levels/pictures.h"
#include "levels/workers.h"

using namespace levels;

namespace {

constexpr int mostAttempts = 400;
/// Far from the seeds that the levels were tuned on.
constexpr int firstFreshSeed = 1000;

/// "7", or "31-859"; all levels when there are none.
std::vector<int> indexesOf(const std::vector<std::string>& ranges) {
    std::vector<int> indexes;
    // The default is held against levelCount like any other range. Overlapping ranges repeat their
    // levels.
    for (const std::string& range : ranges.empty() ? std::vector<std::string>{"0-859"} : ranges) {
        int first = -1, last = -1;
        // "7" fills only first, so last follows it. Text without a leading number leaves first at
        // -1 and ends in the throw below.
        if (std::sscanf(range.c_str(), "%d-%d", &first, &last) == 1) last = first;
        if (first < 0 || last < first || last >= levelCount) throw std::runtime_error(range + " is no range of levels");
        while (first <= last) indexes.push_back(first++);
    }
    return indexes;
}

void store(const Shelf& shelf, int index, const Tuning& tuning) {
    shelf.retune(index, tuning);
    std::printf("%d\t%d shots\twon %.0f%%\twanted %.0f%%\n", index, tuning.shots, 100 * tuning.winRate,
                100 * wantedWinRate(index));
}

void tune(const Shelf& shelf, int index, int seeds) {
    if (index == 0 || index == levelCount - 1) return;  // Their numbers are fixed; their boards are drawn to fit.
    Player player;
    store(shelf, index, tuningFor(index, playWithSpareShots(player, index, shelf.read(index), 1, seeds)));
}

void make(const Shelf& shelf, const Motifs& motifs, int index) {
    if (isDrawnByHand(index)) return tune(shelf, index, tuningSeeds);
    // The attempt number is all that changes between tries. compose() and audition() may each turn
    // one down, and the first that passes both is kept.
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        const auto composition = compose(motifs, index, attempt);
        const auto tuning = composition ? audition(index, composition->file) : std::nullopt;
        if (!tuning) continue;
        // Written first, so that store() sets the numbers on the new board.
        shelf.write(index, composition->motifs, composition->file);
        return store(shelf, index, *tuning);
    }
    throw std::runtime_error("no board came out well");
}

void check(const Shelf& shelf, int index) {
    std::string faults;
    // All faults are gathered before the throw, so one run shows the whole list.
    for (const std::string& fault : faultsOf(index, shelf.read(index))) faults += "\n    " + fault;
    if (!faults.empty()) throw std::runtime_error(faults);
}

void play(const Shelf& shelf, int index, int seeds, Skill skill) {
    const LevelFile file = shelf.read(index);
    Player player;
    player.staysForCelebration = true;
    int wins = 0, stars = 0, starless = 0, farmSeeds = 0;
    // Here seeds is the number of plays and seed the number given to each: 20 plays use 1000 to
    // 1019.
    for (int seed = firstFreshSeed; seed < firstFreshSeed + seeds; ++seed) {
        const Outcome outcome = player.play(index, file, seed, skill);
        if (!outcome.won) continue;
        // Stars are the thresholds reached: with 3000, 4500 and 6000, a score of 5000 earns two.
        const auto earned =
            std::ranges::count_if(file.level.header.stars, [&](int least) { return outcome.finalScore >= least; });
        ++wins;
        stars += static_cast<int>(earned);
        starless += earned == 0;
        farmSeeds += outcome.seeds;
    }
    // plotWinRates() reads the first three columns as index, wins and plays, so they must stay in
    // front.
    std::printf("%d\t%d\t%d\t%d\t%d\t%d\t%d\n", index, wins, seeds, stars, starless, farmSeeds,
                file.level.header.pandas);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Makes, checks, plays and pictures the levels. Run it from the root of the repository.");
    // Exactly one subcommand is accepted, so just one of the tests on making, tuning and the
    // others below holds.
    app.require_subcommand(1);
    std::string folder = "content/levels";
    std::vector<std::string> ranges;
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
    int seeds = tuningSeeds;
    bool atRandom = false;
    // The subcommands share these variables, which must outlive the parsing. An option that is not
    // given leaves the default above.
    const auto command = [&](const char* name, const char* help) {
        CLI::App* added = app.add_subcommand(name, help);
        added->add_option("levels", ranges, "Indexes or ranges, such as 7 31-859; all by default");
        added->add_option("--folder", folder, "Where the level files are");
        added->add_option("--jobs", jobs, "Processes to use");
        return added;
    };
    const CLI::App* making = command("make", "Composes boards, but for those drawn by hand, and tunes them");
    CLI::App* tuning = command("tune", "Sets shots and stars from the bot's plays");
    const CLI::App* checking = command("check", "Holds levels against the rules");
    CLI::App* playing = command("play",
                                "Has the bot play, and prints for each level: index, wins, plays, and, over the wins, "
                                "stars, wins without one, seeds; then its pandas");
    for (CLI::App* each : {tuning, playing})
        each->add_option("--seeds", seeds, "Plays of each level")->check(CLI::PositiveNumber);
    playing->add_flag("--random", atRandom, "Shoots at random");
    std::string picture = "levels.png";
    CLI::App* picturing = command("sheet", "Draws the boards side by side");
    picturing->add_option("--to", picture, "The PNG to write");
    const CLI::App* plotting = app.add_subcommand("plot", "Turns the output of play into an SVG plot; a filter");
    // Returns from main by itself on a parsing error or a call for help. folder and the other
    // options have their final values only after it.
    CLI11_PARSE(app, argc, argv);

    const Shelf shelf(folder);
    if (*plotting) std::cout << plotWinRates(std::cin);
    if (*picturing) drawContactSheet(shelf, indexesOf(ranges), picture);
    if (*plotting || *picturing) return 0;

    // Read once before the jobs start, and only for make, as the other jobs use no motifs.
    const Motifs motifs = *making ? readMotifs("tools/levels/motifs") : Motifs();
    const bool sound = inProcesses(indexesOf(ranges), jobs, [&](int index) {
        if (*making) make(shelf, motifs, index);
        if (*tuning) tune(shelf, index, seeds);
        if (*checking) check(shelf, index);
        if (*playing) play(shelf, index, seeds, atRandom ? Skill::random : Skill::bot);
    });
    return sound ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
