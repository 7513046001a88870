/*
 * Runs the bake with a simple copying job, to check the rules that hold for whatever is baked:
 * what is redone, what is removed, how faults are reported and how catalogs are read. Each test
 * bakes, changes a source, an asset or the code, and bakes again in the same folders, since the
 * second report depends on what the first bake left behind.
 */
#include "bake/bakery.h"
#include "bake/frame/catalog.h"

namespace {

using namespace bake;

/// Copies the sources that the catalogs name. A source that says "bad" fails.
void planCopies(Plan& plan) {
    for (const CatalogEntry& entry : readCatalogs(plan.content())) {
        const Path source = plan.content() / entry.source;
        // The digest covers the source's content, so a changed text makes the job run again. The
        // work captures copies because it may run after the loop's variables are gone.
        plan.add({entry.name, entry.place, Digest().file(source), [=](Output& output) {
                      if (readFile(source) == "bad") throw std::runtime_error("gone bad");
                      output.write(entry.name, readFile(source));
                  }});
    }
}

class BakeFrame : public Bakery {
protected:
    BakeFrame() {
        put("a", "apple");
        put("b", "bean");
        put("shop/catalog.txt", "one.txt -> a\nres/sub/two.txt -> b\n");
    }
    Report bake() { return bakeWith(planCopies); }
};

TEST_F(BakeFrame, RunsOnlyWhatChangedOrIsGone) {
    EXPECT_EQ(bake().baked, 2);
    // Writing the same text again changes the file's time but not its digest.
    put("a", "apple");
    EXPECT_EQ(bake().baked, 0);

    put("a", "apricot");
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(asset("one.txt"), "apricot");

    remove(folders.assets / "sub/two.txt");
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(asset("sub/two.txt"), "bean");

    // bakeWith names its plan "kind", so new code in that folder makes both of its jobs outdated.
    writeFile(folders.code / "kind/baker.cpp", "new code");
    EXPECT_EQ(bake().baked, 2);
}

TEST_F(BakeFrame, RemovesItsOwnStaleFilesAndNoOthers) {
    bake();
    // No bake wrote this file, so the clean-up must not touch it.
    writeFile(folders.assets / "notes.txt", "mine");
    put("shop/catalog.txt", "one.txt -> a\n");
    EXPECT_EQ(bake().removed, 1);
    EXPECT_FALSE(has("sub/two.txt"));
    EXPECT_TRUE(has("notes.txt"));
}

TEST_F(BakeFrame, AFaultLastsUntilMendedAndCostsTheOthersNothing) {
    bake();
    put("b", "bad");
    EXPECT_THAT(bake().errors, failsAt("shop/catalog.txt:2", "gone bad"));
    // Nothing changed since the last bake, yet the failed job must not count as done.
    EXPECT_THAT(bake().errors, failsAt("shop/catalog.txt:2", "gone bad"));
    // A broken catalog must not cost the finished work of the others. After the mending, a count
    // of 1 shows that only the job for "b" ran and "one.txt" was kept.
    put("home/catalog.txt", "nonsense");
    bake();

    put("home/catalog.txt", "");
    put("b", "beet");
    const Report report = bake();
    EXPECT_THAT(report.errors, testing::IsEmpty());
    EXPECT_EQ(report.baked, 1);
}

TEST_F(BakeFrame, TwoJobsMayNotWriteOneFile) {
    const auto plan = [](Plan& plan) {
        plan.addFile("same.txt", {"first", 1}, "1");
        plan.add({"the other", {"second", 2}, {}, [](Output& output) { output.write("same.txt", "2"); }});
    };
    EXPECT_THAT(bakeWith(plan).errors, testing::Not(testing::IsEmpty()));
}

TEST_F(BakeFrame, CatalogsTakeBracesAndAliases) {
    // The braces pair up in order, so f9 gets "a" and f10 gets "b". The alias repeats f10, which
    // makes apple, bean, bean.
    put("home/catalog.txt", "# Fruit\nf{9..10}.txt -> {a,b}\nagain.txt = res/f10.txt\n");
    bake();
    EXPECT_EQ(asset("f9.txt") + asset("f10.txt") + asset("again.txt"), "applebeanbean");
}

TEST_F(BakeFrame, BadCatalogLinesAreBlamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"sub/two.txt -> a", "also listed at"},  {"x.txt a", "expected"},
        {"x.txt = y.txt", "no catalog lists"},   {"x.txt = x.txt", "alias itself"},
        {"x{1..3}.txt -> {a,b}", "same number"}, {"../x.txt -> a", "outside the assets"},
    };
    for (const auto& [line, words] : cases) {
        put("toys/catalog.txt", "\n" + line);
        EXPECT_THAT(bake().errors, failsAt("toys/catalog.txt:2", words)) << line;
    }
}

}  // namespace
