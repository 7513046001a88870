/*
 * Saves and reopens a Store in a temporary folder and checks what survives kills, threads, damage
 * and a full disk. Tests write through the store, call open() again on the same file and compare
 * what it then returns. Trouble that the store can live with arrives in problems, while a file it
 * cannot use at all makes open() throw.
 */
#include "engine/io/store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <fstream>
#include <thread>

#include "drive/temporary_folder.h"
#include "engine/io/files.h"
#include "support/sudden_death.h"

namespace {

using namespace testing;
using namespace std::string_literals;

class StoreTest : public Test {
protected:
    void open() {
        store.open(file, [this](const std::string& problem) { problems.push_back(problem); });
    }

    drive::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "save.db";
    std::vector<std::string> problems;
    engine::Store store;
};

TEST_F(StoreTest, KeepsKeysOfAnyBytesAndTheKindOfEachValue) {
    open();
    // The s suffix keeps the bytes after the null. Without it the key would end there and be the
    // same as the next one, "a".
    store.setInt("a\0b'\xff"s, -7);
    store.setInt("a", 0);
    store.setBool("", true);
    store.setString("name", "p\0q"s);
    open();
    EXPECT_EQ(store.getInt("a\0b'\xff"s), -7);
    // A stored 0 is a value, so the default of 5 must not replace it.
    EXPECT_EQ(store.getInt("a", 5), 0);
    EXPECT_EQ(store.getInt("absent", 5), 5);
    EXPECT_EQ(store.find(""), engine::Store::Value(true));
    EXPECT_EQ(store.getString("name"), "p\0q"s);
    EXPECT_THAT(problems, IsEmpty());
}

TEST_F(StoreTest, AKillLosesNoWriteAndTheWholeOfAnOpenTransaction) {
    runUntilKilled([this] {
        open();
        store.setInt("plain", 1);
        store.transaction([this] { store.setInt("finished", 2); });
        store.transaction([this] {
            store.setInt("plain", 9);
            // The inner transaction ends normally, but its write counts only once the outer one
            // ends, and that never happens.
            store.transaction([this] { store.setInt("nested", 9); });
            dieNow();
        });
    });
    open();
    EXPECT_EQ(store.getInt("plain"), 1);
    EXPECT_EQ(store.getInt("finished"), 2);
    EXPECT_FALSE(store.find("nested"));
}

TEST_F(StoreTest, TransactionsOfSeveralThreadsDoNotInterleave) {
    open();
    const auto count = [this] {
        for (int i = 0; i < 500; ++i) store.transaction([this] { store.setInt("n", store.getInt("n") + 1); });
    };
    {
        // The thread is joined at the closing brace, so both runs of 500 are over before the file
        // is opened again.
        const std::jthread other(count);
        count();
    }
    open();
    EXPECT_EQ(store.getInt("n"), 1000);
}

TEST_F(StoreTest, EachDamagedSaveIsMovedAsideAndReported) {
    open();
    // Enough keys to make the file larger than 4096 bytes, which the last kind of damage below
    // relies on.
    for (int i = 0; i < 500; ++i) store.setInt("a rather long key " + std::to_string(i), i);
    store.close();
    const std::string whole = *engine::readFile(file);

    int copies = 0;
    for (const std::string& damaged : {"no database at all"s, whole.substr(0, whole.size() / 2),
                                       whole.substr(0, 4096) + std::string(whole.size() - 4096, 'x')}) {
        // The stream is a temporary and closes at the end of the statement, so the damaged bytes
        // are in the file before open() reads it.
        std::ofstream(file, std::ios::binary) << damaged;
        open();
        EXPECT_FALSE(store.find("a rather long key 1"));
        EXPECT_EQ(engine::readFile(file.string() + ".damaged-" + std::to_string(++copies)), damaged);
        EXPECT_THAT(problems, AllOf(SizeIs(copies), Each(HasSubstr("damaged"))));
        store.close();
    }
}

TEST_F(StoreTest, RefusesASecondCopyAndAPlaceThatCannotBeWritten) {
    open();
    engine::Store second;
    EXPECT_THAT([&] { second.open(file); }, ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
    // Here save.db is a file and not a folder, so nothing can be created below it.
    EXPECT_THAT([&] { second.open(file / "save.db"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be saved")));
    store.close();
    second.open(file);
}

TEST_F(StoreTest, AFullDiskIsReportedOnceAndCaughtUpWithLater) {
    open();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit drops to 0. The hard one stays, or the process could not raise the limit
    // again.
    const rlimit nothing{0, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which would end the process. It must be ignored
    // before the limit is set and restored after the limit is lifted.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nothing);
    store.setInt("first", 1);
    store.setInt("second", 2);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_THAT(problems, ElementsAre(HasSubstr("cannot be saved")));
    // The next write that succeeds brings the two failed ones along, so the sum is 1 + 2 + 3.
    store.setInt("third", 3);
    open();
    EXPECT_EQ(store.getInt("first") + store.getInt("second") + store.getInt("third"), 6);
}

}  // namespace
