/*
 * Exposes the game to bad input in rounds. Three of them build a Monkey, which brings its own game
 * and server, and let it play during or after the damage; the picture round needs only a Driver to
 * hold a run open. Nothing is caught here, so an exception ends the round and reaches the caller.
 */
#include "monkey/fuzz.h"

#include <fstream>
#include <thread>

#include "core/java/java_reports.h"
#include "engine/gfx/pictures.h"
#include "engine/io/files.h"
#include "monkey/chance.h"
#include "monkey/fault.h"
#include "monkey/monkey.h"
#include "monkey/saves.h"
#include "online/http_helper.h"
#include "online/server.h"

namespace monkey {
namespace {

constexpr int inputsPerRound = 100;
constexpr int picturesPerRound = 500;
constexpr int mostChangedBytes = 12;
constexpr std::chrono::milliseconds betweenReports{10};

void askForEverything() {
    HttpHelper::sendSelectBigMoresTruckMotorbikeRequest();
    HttpHelper::TallHoleSettingMoresGamesInfoRequest();
    HttpHelper::sendSelectMatrixGamesInfoFrenchman();
    HttpHelper::sendSelectGamesYourselfRowset();
    HttpHelper::sendSelectViewTimeFlexibilityInfoRequest(serverPackage());
    HttpHelper::CriticalSelectVowelADInfoRequest(serverPackage(), "en");
}

/// Changes bytes where they stand, and only those in use. The database notices nearly any other damage, and then the
/// game never reads the values.
std::string rotted(std::string bytes, engine::Random& random) {
    for (int left = 1 + random.below(mostChangedBytes); left > 0;) {
        char& byte = bytes[random.below(static_cast<int>(bytes.size()))];
        // Zero bytes are skipped without using up a change, so the text must hold some other byte
        // for the loop to end.
        if (byte == 0) continue;
        byte = static_cast<char>(random.next());
        --left;
    }
    return bytes;
}

void keepReporting(const std::stop_token& stop) {
    for (int turn = 0; !stop.stop_requested(); ++turn) {
        JavaReports::sendVideoStatus(turn % 2);
        JavaReports::sendVideoWatched();
        JavaReports::sendOfferwallStatus(turn % 2);
        JavaReports::notifyOfferwallCoinsGot(turn % storeItems);
        JavaReports::notifyItemBought(turn % storeItems);
        JavaReports::notifyShowOurBigAd();
        std::this_thread::sleep_for(betweenReports);
    }
}

}  // namespace

void fuzzReplies(std::uint64_t seed) {
    Monkey monkey({.seed = seed, .serverMood = MoodyServer::Mood::garbling});
    for (int input = 0; input < inputsPerRound; ++input) {
        askForEverything();
        // One input between the batches of requests lets the game run on.
        monkey.play(1);
    }
}

void fuzzPictures(std::uint64_t seed, const std::string& soundFile) {
    const drive::Driver run;
    engine::Random random(seed);
    const engine::Frame mask = engine::frameFromDownload("mask", soundFile);
    // The intact picture has to be accepted; otherwise its garbled copies would tell nothing about
    // how damage is handled.
    if (!mask) throw Fault("the sound picture is refused");
    for (int picture = 0; picture < picturesPerRound; ++picture) {
        engine::maskedFrame(engine::frameFromDownload("picture", garbled(soundFile, random)), mask);
    }
}

void fuzzSave(std::uint64_t seed) {
    const drive::TemporaryFolder data;
    engine::Random random(seed);
    {
        // The block ends this run, so that the monkey below can open the same folder.
        const drive::Driver withSaveOpen({.data = data.path()});
        advanceSave(random);
    }
    // A temporary: it is gone by the end of the statement, before the file is read.
    Monkey({.seed = seed, .data = data.path()}).play(inputsPerRound / 2);

    const auto file = data.path() / "save.db";
    const std::string bytes = engine::readFile(file).value();
    std::ofstream(file, std::ios::binary) << (oneIn(random, 4) ? garbled(bytes, random) : rotted(bytes, random));
    // Damaged values may be anything, so what the player holds is not checked here.
    Monkey({.seed = seed, .data = data.path(), .checksHoldings = false}).play(inputsPerRound);
}

void reportFromThreads(std::uint64_t seed) {
    Monkey monkey({.seed = seed, .launchesAgain = false});
    // Declared after the monkey, so they are destroyed first: a jthread asks its thread to stop
    // and joins it, and no report comes in once the game is gone.
    const std::jthread one(keepReporting), other(keepReporting);
    monkey.play(inputsPerRound);
}

}  // namespace monkey
