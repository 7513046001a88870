#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cmath>
#include <csignal>
#include <thread>

#include "core/java/java_reports.h"
#include "core/player/keys.h"
#include "core/store_items.h"
#include "monkey/chance.h"
#include "monkey/monkey.h"

namespace {

namespace fs = std::filesystem;

/// Far more than the monkey can win or spend between two deaths, so purchases can be counted from the coins.
constexpr int coinsPerUnit = 5000;
constexpr int mostInputs = 30;
constexpr int startingLevel = 24;

struct Ware {
    int item;
    int units;
};
/// One for each way from the report to the grant: at once, through the coin store, and noted for a scene.
constexpr std::array<Ware, 3> wares{
    {{StoreItem::lastCoinPack, 2}, {StoreItem::lastBundle, 1}, {StoreItem::lastTimedPack, 2}}};

/// Saved together with each report, so it tells which reports reached the save.
constexpr IntKey unitsReported{"units_reported"};

/// In memory that the killed process shares with the test.
struct Progress {
    std::atomic<int> inputs;
    std::atomic<int> unitsConfirmed;  ///< Of the reports that have returned.
};

[[noreturn]] void playAndBuy(const fs::path& data, int seed, Progress& progress) noexcept {
    engine::Random random(seed);
    monkey::Monkey monkey({.seed = static_cast<std::uint64_t>(seed), .data = data, .buys = false});
    for (; progress.inputs < 2 * mostInputs; ++progress.inputs) {
        if (monkey::oneIn(random, 4)) {
            const Ware ware = monkey::anyOf(random, wares);
            saveTogether([&] {
                JavaReports::notifyItemBought(ware.item);
                unitsReported.add(ware.units);
            });
            progress.unitsConfirmed = unitsReported.get();
        }
        monkey.play(1);
    }
    while (true) pause();
}

class SuddenDeathSlow : public testing::TestWithParam<int> {
protected:
    SuddenDeathSlow() {
        const drive::Driver withSaveOpen({.data = data_.path()});
        Key::currentLevel.set(startingLevel);
        Key::highestLevel.set(startingLevel);
    }
    ~SuddenDeathSlow() override { munmap(&progress_, sizeof progress_); }

    void playUntilKilled() {
        const int seed = random_.next();
        progress_.inputs = 0;
        const pid_t player = fork();
        if (player == 0) playAndBuy(data_.path(), seed, progress_);

        int status = 0;
        for (const int inputs = random_.below(mostInputs); progress_.inputs < inputs;) {
            ASSERT_EQ(waitpid(player, &status, WNOHANG), 0) << "it ended by itself";
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random_.below(3000)));
        kill(player, SIGKILL);
        waitpid(player, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    /// On a copy, so that the next process to be killed has the recovery to do.
    void expectEachPurchaseGrantedOnce() {
        const drive::TemporaryFolder copy;
        fs::copy(data_.path(), copy.path());
        drive::Driver game({.data = copy.path()});
        ASSERT_GE(Key::highestLevel.get(), startingLevel) << "the save was lost";
        ASSERT_GE(unitsReported.get(), progress_.unitsConfirmed);

        const auto granted = [&] { return std::lround(1.0 * (Key::coins.get() - coins_) / coinsPerUnit); };
        const int owed = unitsReported.get() - units_;
        game.launch();
        game.waitUntil([&] { return game.scene() != "transition" && granted() >= owed; }, 120);
        game.wait(3);
        ASSERT_EQ(granted(), owed);
        coins_ = Key::coins.get();
        units_ = unitsReported.get();
    }

private:
    drive::TemporaryFolder data_;
    engine::Random random_{static_cast<std::uint64_t>(GetParam())};
    Progress& progress_ =
        *new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress{};
    int coins_ = 0;
    int units_ = 0;
};

}  // namespace

TEST_P(SuddenDeathSlow, LosesNoPurchaseAndGrantsNoneTwice) {
    for (int death = 0; death < 25 && !HasFailure(); ++death) {
        playUntilKilled();
        expectEachPurchaseGrantedOnce();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SuddenDeathSlow, testing::Range(1, 9));
