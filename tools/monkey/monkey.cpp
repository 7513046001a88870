/*
 * Plays the game with random inputs, interruptions and a simulated server and phone. play repeats
 * one cycle: relaunch if due, give an input, let time pass, then check the holdings and the
 * watchdog. A temper that changes now and then decides whether a level gets mostly shots or
 * touches of all kinds. Choices made here come from random_, so adding or reordering a draw
 * changes what a seed repeats.
 */
#include "monkey/monkey.h"

#include <array>

#include "core/format.h"
#include "core/java/java_reports.h"
#include "engine/io/http.h"
#include "monkey/chance.h"
#include "monkey/saves.h"

namespace monkey {
namespace {

constexpr int inputsPerTemper = 300;
constexpr int inputsPerLaunch = 1500;
constexpr int mostOfferwallCoins = 500;
constexpr double minute = 60, hour = 60 * minute, day = 24 * hour;
constexpr std::array clockJumps{minute,  31 * minute, 31 * minute, hour,  7 * hour, day,       day,
                                8 * day, 200 * day,   -minute,     -hour, -day,     -200 * day};
/// Mostly too short for anything to finish moving, which is when faults show.
constexpr std::array pauseSeconds{0.0, 0.0, 0.0, 0.02, 0.05, 0.05, 0.1, 0.1, 0.2, 0.3, 0.5, 1.0};
/// What the phone takes each input to last, so that its videos end some inputs later.
constexpr double phoneSecondsPerInput = 0.5;

}  // namespace

// The mood is drawn even when the options name one, since value_or has its argument evaluated
// first; the draws after it are then the same either way.
Monkey::Monkey(Options options)
    : options_(std::move(options)),
      random_(options_.seed),
      run_{.data = options_.data.empty() ? ownData_.path() : options_.data,
           .tall = oneIn(random_, 2),
           .seed = options_.seed,
           .server = "moody"},
      server_(options_.serverMood.value_or(static_cast<MoodyServer::Mood>(random_.below(MoodyServer::moods))),
              random_.next()),
      hands_(random_.next()) {
    // A folder passed in is left as it is; an own one gets an advanced save three times in four.
    // The run that holds the save open ends before launch().
    if (options_.data.empty() && !oneIn(random_, 4)) {
        const drive::Driver withSaveOpen(run_);
        advanceSave(random_);
    }
    launch();
}

void Monkey::play(int inputs) {
    for (int input = 0; input < inputs; ++input) {
        if (options_.launchesAgain && (game_->ended() || oneIn(random_, inputsPerLaunch))) launch();
        const std::string given = giveInput();
        // Written and flushed before the pause, so that a crash while time passes leaves its input
        // as the last line.
        if (options_.log) *options_.log << game_->scene() << ": " << given << std::endl;
        pause();
        if (options_.checksHoldings) checkHoldings();
        watchdog_.check(*game_);
    }
}

void Monkey::launch() {
    if (options_.log) *options_.log << "launch" << std::endl;
    // Carries the moved clock over, so that a relaunch does not jump back to the old time.
    if (game_) run_.now = engine::wallClock().local();
    watchdog_ = {};
    game_.emplace(run_);
    phone_.emplace(DesktopOptions{.ask = [this](auto&&...) { return options_.buys && oneIn(random_, 2); }});
    // Has to precede the game's launch, so that requests made at the start already reach server_.
    engine::http().setTransport([this](const std::string& url) { return server_.answer(url); });
    game_->launch();
}

std::string Monkey::giveInput() {
    if (oneIn(random_, inputsPerTemper)) temper_ = static_cast<Temper>(random_.below(static_cast<int>(Temper::count)));
    const bool wild = temper_ == Temper::wild;
    if (oneIn(random_, wild ? 8 : 40)) return disturb();
    // Outside the wild temper a level gets only shoot, which itself hands some turns to tapButton.
    if (!wild && game_->scene() == "level") return hands_.shoot(*game_, temper_ == Temper::winning);
    switch (random_.below(8)) {
        case 0: return hands_.tapAnywhere(*game_);
        case 1: return hands_.drag(*game_);
        case 2: return hands_.tapButton(*game_, 2);
        case 3: return hands_.shoot(*game_, false);
        default: return hands_.tapButton(*game_);
    }
}

std::string Monkey::disturb() {
    switch (random_.below(6)) {
        case 0: return leaveAndReturn();
        case 1: return moveClock();
        case 2: return reportFromJava();
        default: game_->back(); return "back";
    }
}

std::string Monkey::leaveAndReturn() {
    game_->background();
    const std::string meanwhile = oneIn(random_, 2) ? moveClock() : reportFromJava();
    game_->foreground();
    return "in the background, " + meanwhile;
}

std::string Monkey::moveClock() {
    const double seconds = anyOf(random_, clockJumps);
    game_->moveClock(seconds);
    return fillIn("clock %d", static_cast<int>(seconds));
}

std::string Monkey::reportFromJava() {
    const auto report = [](std::string_view name, void (*send)(int), int value) {
        send(value);
        return fillIn("%s %d", name, value);
    };
    // Without buying, the last two cases are out of range, so neither offerwall coins nor
    // purchases arrive.
    switch (random_.below(options_.buys ? 6 : 4)) {
        case 0: JavaReports::sendVideoWatched(); return "video watched";
        case 1: JavaReports::notifyShowOurBigAd(); return "big ad";
        case 2: return report("video status", JavaReports::sendVideoStatus, !oneIn(random_, 4));
        case 3: return report("offerwall status", JavaReports::sendOfferwallStatus, random_.below(2));
        case 4:
            return report("offerwall coins", JavaReports::notifyOfferwallCoinsGot, random_.below(mostOfferwallCoins));
        default: return report("bought", JavaReports::notifyItemBought, random_.below(storeItems));
    }
}

void Monkey::pause() {
    for (const drive::JavaCall& call : game_->takeCalls()) {
        // Other calls are taken off the list and dropped.
        if (call.method == "pavexSendMessage") phone_->pavexSendMessage(std::get<int>(call.arguments.front()));
    }
    // The phone's time is apart from the game's: a video of 15 seconds would take 30 inputs,
    // whatever the pauses.
    phone_->update(phoneSecondsPerInput);
    game_->takeSounds();
    game_->wait(anyOf(random_, pauseSeconds));
}

}  // namespace monkey
