/*
 * Checks how the special bubble kinds react to shots, to bursts beside them and to the passing of
 * turns. Most tests start a sketched level, fire at a chosen cell, let the turn end and compare
 * the board with the expected sketch. The gift and cannon rules are also called directly, without
 * a board, where their draws or timings matter. Many expectations depend on the order red, which
 * `play` gives to the shooter by default.
 */
#include <numbers>
#include <set>

#include "board/board_test.h"
#include "board/bubble/bubble.h"
#include "board/kinds/cannon_rule.h"
#include "board/kinds/gift_bag_rule.h"
#include "core/format.h"
#include "core/player/keys.h"
#include "engine/anim/rig.h"
#include "engine/io/files.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/label.h"

namespace {

using enum BubbleType;
using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class BoardKinds : public BoardTest {
protected:
    // Stored here so that the value is in place before a test body starts its first level.
    BoardKinds() { engine::store().set("bShowElves", true); }

    /// Spends a turn on a shot that falls off the ceiling.
    void pass() {
        // Column 8 is one cell away from the corner bubble in column 10, so the shot touches
        // nothing. Sketches that use `pass` must leave this cell and its neighbours free.
        shootAt({0, 8});
        game->wait(0.6);
    }
    int countOf(BubbleType subType) const {
        return static_cast<int>(
            std::ranges::count(board().field().occupied(), subType, [this](Cell cell) { return at(cell).sub; }));
    }
};

TEST_F(BoardKinds, EachKindHasItsOwnFrameOrNone) {
    // Kinds whose number is part of their frame name. A kind that is neither here nor in a shared
    // range, such as 5, must give an empty name.
    const std::set<int> numbered{1,  2,  3,  4,  6,  7,  8,  11, 12, 13, 14,  23,  24,  30,  31,  34,
                                 35, 42, 43, 44, 64, 65, 70, 71, 85, 86, 125, 126, 127, 128, 129, 130};
    const struct {
        int first, last;
        const char* frame;
    } shared[] = {
        {0, 0, "cro_postc_middleware.png"},   {88, 88, "cro_postc_middleware.png"}, {9, 9, "arg_scope_rainy.png"},
        {108, 108, "arg_scope_rainy.png"},    {10, 10, "doo_templ_wide.png"},       {66, 69, "vis_than_roleplay.png"},
        {73, 74, "bak_divid_roundtrip.png"},  {77, 78, "bak_divid_roundtrip.png"},  {79, 84, "pol_flat_algorithm.png"},
        {105, 105, "dro_combo_trousers.png"}, {116, 116, "par_proje_wheel.png"}};
    for (int kind = 0; kind <= 134; ++kind) {
        std::string frame = numbered.contains(kind) ? fillIn("lak_bang_match%d.png", kind) : "";
        for (const auto& kinds : shared)
            if (kind >= kinds.first && kind <= kinds.last) frame = kinds.frame;
        EXPECT_EQ(PatientThose::getStringDislikeType(BubbleType{kind}), frame) << kind;
    }
    // The flag alone does not select the new picture: kind 1 gets it in tier 11 but not in tier
    // 10, and kind 6 has none even in tier 11.
    Key::newBubbles.set(true);
    for (const auto& [tier, kind, frame] : {std::tuple{11, 1, "lak_bang_match1_new.png"},
                                            {11, 71, "lak_bang_match71_new.png"},
                                            {11, 6, "lak_bang_match6.png"},
                                            {10, 1, "lak_bang_match1.png"}}) {
        Key::contentTier.set(tier);
        EXPECT_EQ(PatientThose::getStringDislikeType(BubbleType{kind}), frame) << tier << " " << kind;
    }
}

TEST_F(BoardKinds, OneRedShot) {
    struct Case {
        const char* what;
        Rows before;
        Cell landing;
        Rows after;
        const char* notice = "ready go";
    };
    // A shot in {1, 2} touches columns 2 and 3 of the row above, because odd rows are shifted by
    // half a cell. In the first diamond case it bursts with the two reds there; the diamonds in
    // columns 1 and 4 border the burst and turn red, while the one in column 5 does not. With the
    // two-way key, the burst frees links on both sides up to the gap, so the last G= stays
    // chained.
    const Case cases[] = {
        {"a star wall is inert", {". . ** R R"}, {1, 2}, {". . **"}},
        {"a swallower eats a miss", {". . Sw B"}, {1, 2}, {". . Sw B"}},
        {"but not a match", {". . Sw R R"}, {1, 2}, {". . Sw"}},
        {"an armed laser eats a miss", {". . ZZ B"}, {1, 2}, {". . zz B"}},
        {"an idle one does not", {". . zz B"}, {1, 2}, {". . ZZ B", ". . R"}},
        {"a diamond takes a burst's colour", {". <> R R <> <>"}, {1, 2}, {". R . . R <>"}},
        {"but not a landing's", {". . <> B"}, {1, 2}, {". . <> B", ". . R"}},
        {"dark green eats the shot", {". . Dk Dk"}, {1, 2}, {""}, "drain"},
        {"fog clears", {". . F2 f1 B", ". . . B"}, {1, 2}, {". . . . B", ". . R B"}},
        {"a cloud holds, and a lone one goes", {". . R R . . . .", ". Cl . Cl", ". B"}, {1, 2}, {""}},
        {"a cloud holds what touches it", {". . B R R", ". . B", ". Cl B"}, {1, 4}, {". . B", ". . B", ". Cl B"}},
        {"also in mid-air", {". . . R R", ". . B", ". . Cl"}, {1, 4}, {"", ". . B", ". . Cl"}},
        {"so does a floater", {". . . R R", ". . B", ". . G^"}, {1, 4}, {"", ". . B", ". . G^"}},
        {"but floaters alone fly off", {". . . R R", ". . B^", ". . G^"}, {1, 4}, {""}},
        {"a stone breaks and the shot falls", {". . R# R#"}, {1, 2}, {". . R R"}},
        {"unless something else holds it", {". . R# B"}, {1, 2}, {". . R B", ". . R"}},
        {"a key frees its line", {"B= G= R=o Y= . G=", ". R"}, {1, 2}, {"B G . Y . G="}},
        {"a one-way key only its way", {"B= G= R=> Y=", ". R"}, {1, 2}, {"B= G= . Y"}},
        {"links do not match", {". . R= R="}, {1, 2}, {". . R= R=", ". . R"}},
        {"an item is collected", {". . R! R"}, {1, 2}, {""}, "item 2"},
        {"an open switch matches", {". . R] R"}, {1, 2}, {""}},
        {"a closed one opens afterwards", {". . R[ R"}, {1, 2}, {". . R] R", ". . R"}},
        {"a solid one matches", {". . R' R G'"}, {1, 2}, {". . . . G~"}},
        {"a shot takes a ghost's place", {". . B B", ". . G~"}, {1, 2}, {". . B B", ". . R"}},
        {"and gives it back if it bursts", {". B R R", ". B G~"}, {1, 2}, {". B", ". B G'"}},
        {"a burst clears grass where leaves grow", {". R\" R R . B\" . . Lf"}, {1, 2}, {". R . . . B\" . . Lf"}},
        {"and only there", {". R\" R R"}, {1, 2}, {". R\""}},
        {"a leaf goes with its grass and the shot", {". G\" Lf B\""}, {1, 2}, {". G . B"}},
        {"a dice of the shot's colour stays it", {". . R% B"}, {1, 2}, {". . R% B", ". . R"}},
        {"glass ignores landings without a tool", {". . 10:0:0"}, {1, 2}, {". . 10:0:0", ". . R"}},
        {"falling sets nothing off",
         {". . . . R R", ". . . XX", ". . Dk G+", "Lr Sw ** B-", "N4 R# B= G'", "K1 F1 $1 ZZ"},
         {1, 5},
         {""}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        play(test.before);
        shootAt(test.landing);
        // `settle` returns when touches are accepted again; the extra time lets pictures come to
        // rest before their positions are compared.
        game->wait(3);
        EXPECT_EQ(rows(), test.after);
        // Each `play` makes a new host, so the count starts from zero in every case.
        EXPECT_EQ(host->times(test.notice), 1);
        EXPECT_EQ(board().getRemainingBubbleCount(), 19);
        EXPECT_TRUE(board().isAccepting());
        expectAllInPlace();
    }
}

// The shot in {1, 2} touches the skull in column 2 and the red in column 3. The match still
// bursts, but the level is lost. In the last sketch the same kind of burst frees the one panda
// that is asked for, and the win takes precedence over the skull.
TEST_F(BoardKinds, ASkullLosesTheLevelUnlessTheShotWins) {
    play({"XX XX XX R R . XX"});
    shootAt({1, 2});
    game->wait(3);
    EXPECT_THAT(rows(), ElementsAre(". . . . . . XX"));
    EXPECT_EQ(host->times("game over 1"), 1);

    // These two calls put the lost board back into play, which `shootAt` needs. The host stays the
    // same, so the second loss raises the count to 2.
    board().closeComputationalParticle();
    board().onBuyAudioAndContineEbco();
    shootAt({1, 6});
    game->wait(3);
    EXPECT_EQ(host->times("game over 1"), 2);

    play({". . XX R@ R"}, "pandas 1");
    shootAt({1, 2});
    EXPECT_TRUE(board().isWon());
}

TEST_F(BoardKinds, ASkullSmokesWhereItWasHitOrWhereTheColourBubbleLies) {
    // Recognises the smoke as a visible particle system with endless duration; systems that run
    // out by themselves are passed over. Only direct children of the board are searched.
    const auto smoke = [this] {
        std::vector<engine::Vec2> places;
        for (const auto& child : board().children())
            if (const auto* system = dynamic_cast<const engine::ParticleSystem*>(&*child))
                if (system->visible() && system->duration() == engine::ParticleSystem::endless)
                    places.push_back(system->position());
        return places;
    };
    for (const bool colourBubble : {false, true}) {
        play({". . B B", ". . XX"});
        // The comma puts both calls under the condition: the offer starts a turn of its own that
        // has to end before the shot.
        if (colourBubble) board().onWorkplaceAddBubble(ShotOffer::usualWithColourBubble), settle();
        const engine::Vec2 skull = board().field().geometry().centre({1, 2});
        const engine::Vec2 landing = board().field().geometry().centre({1, 1});
        // The shot lies directly left of the skull, so the two possible places of the smoke are
        // different cells.
        fireAt({1, 1});
        game->wait(1);
        EXPECT_THAT(smoke(), ElementsAre(colourBubble ? landing : skull)) << colourBubble;
        board().closeComputationalParticle();
    }
}

TEST_F(BoardKinds, TheColourBubbleBurstsWhateverItTouchesAndCostsNoShot) {
    // In the first case the bubble lands under the yellow in column 2 and the blue in column 3.
    // The yellow in column 1 goes with its group, while the green in column 0 was not touched and
    // stays. In the last case the bubble takes the ghost's cell, and the ghost comes back as a
    // solid bubble.
    const std::pair<Rows, Rows> cases[] = {
        {{"G Y Y B . P"}, {"G . . . . P"}}, {{". . Y <>"}, {""}},
        {{". . Y# Cl"}, {". . Y"}},         {{". G\" Lf Dk"}, {". G"}},
        {{". . F1 Sw"}, {". . . Sw"}},      {{". B Y **", ". B G~"}, {". . . **", ". . G'"}}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        play(cases[i].first);
        board().onWorkplaceAddBubble(ShotOffer::usualWithColourBubble);
        settle();
        // Read after the offer has settled, so that the comparison covers the shot alone.
        const int shots = board().getRemainingBubbleCount();
        shootAt({1, 2});
        game->wait(2);
        EXPECT_EQ(rows(), cases[i].second) << i;
        EXPECT_EQ(board().getRemainingBubbleCount(), shots);
        // The red that was ready before the offer is back in the shooter.
        EXPECT_EQ(board().readyKind(), red);
        expectAllInPlace();
    }
}

TEST_F(BoardKinds, ADiceThatRollsIntoAGroupBurstsIt) {
    std::set<Rows> outcomes;
    // Both outcomes have to turn up. If they were equally likely, twelve rounds would miss one of
    // them about once in 2048 runs. A dice that rolls red completes a group of three with the shot
    // and the red beside it; one that rolls blue only makes a pair with its neighbour.
    for (int round = 0; round < 12; ++round) {
        play({". . R G% B"});
        shootAt({1, 2});
        outcomes.insert(rows());
    }
    EXPECT_THAT(outcomes, UnorderedElementsAre(Rows{". . . . B"}, Rows{". . R B% B", ". . R"}));
}

TEST_F(BoardKinds, AGiftBagOpensByItsLevelsRule) {
    // The same bag gives different results by level index, and a bag that the level has no rule
    // for stays closed. The burst of the two reds in columns 2 and 3 is what reaches the bag in
    // column 1.
    const std::tuple<int, std::string, std::string> cases[] = {
        {853, "$3", ". Lg"}, {299, "$3", ". B!"}, {231, "$3", ". Y!"}, {231, "$1", ". $1"}, {1, "$1", ". $1"}};
    for (const auto& [level, bag, after] : cases) {
        play({". " + bag + " R R"}, "lanterns 0 0 0 0.1", level);
        shootAt({1, 2});
        game->wait(1);
        EXPECT_THAT(rows(), ElementsAre(after)) << level;
        expectAllInPlace();
    }
}

TEST(BoardGiftRule, HalvesHaveEqualChanceAndItemsNeedALantern) {
    engine::Random random;
    int items = 0;
    for (int round = 0; round < 1000; ++round)
        items += drawGift(235, firstGiftBag, {.blue = 1}, {red}, random)->sub == item;
    // With even odds, 1000 draws have a standard deviation of about 16, so a margin of 60 is
    // nearly four deviations and a false alarm is rare.
    EXPECT_NEAR(items, 500, 60);
    EXPECT_EQ(drawGift(238, BubbleType{67}, {}, {cyan}, random), (Piece{cyan, goodCover}));
    // With no chance given for any lantern, this level yields no gift at all.
    EXPECT_FALSE(drawGift(236, firstGiftBag, {}, {red}, random));
}

TEST_F(BoardKinds, AQuestionMarkGoesThroughTheColoursAndKeepsOneWhenMoreAppear) {
    play({"Qm . G . Y"});
    std::set<BubbleType> seen;
    // The kind is noted before each `pass`, so four looks cover the starting colour and three
    // changes. All four colours can only be seen if none is repeated.
    for (int turn = 0; turn < 4; ++turn, pass()) seen.insert(at({0, 0}).kind);
    EXPECT_THAT(seen, UnorderedElementsAre(red, blue, green, yellow));

    play({"Qm . . . B"}, "order P R R R R R R");
    // The P shot hangs on the blue in column 4 and adds a new colour to the board, which the
    // question mark must not take up.
    shootAt({1, 4});
    for (int turn = 0; turn < 4; ++turn, pass()) EXPECT_THAT(at({0, 0}).kind, AnyOf(red, blue));
}

// The lowest bubble is in row 8, so rows 1 to 8 count and row 0 does not. Three turns take the
// counters of row 1 from N4 to the last value, and the fourth removes them. Two run out together,
// yet the drain is reported once.
TEST_F(BoardKinds, ACounterCountsInTheLowestRowsAndDrainsTheLanterns) {
    Rows column(9, "B");
    column[0] = "B N4";
    column[1] = "B N4 N4";
    play(column);
    for (int turn = 0; turn < 3; ++turn) pass();
    EXPECT_EQ(at({1, 1}).kind, lastCounter);
    pass();
    EXPECT_EQ(rows()[0], "B N4") << "eight rows above the lowest";
    EXPECT_EQ(rows()[1], "B");
    EXPECT_EQ(host->times("drain"), 1);
}

TEST_F(BoardKinds, ACounterThatComesIntoTheZoneGlowsButWaitsForItsKind) {
    Rows column(10, "B");
    column[1] = "B N4";
    column[9] = "R R";
    play(column);
    // The bubble is looked up anew on each call, so no pointer is kept across turns that may
    // replace it.
    const auto counter = [this] { return board().bubbleAt({1, 1}); };
    const auto glows = [&] { return counter()->childByTag(132)->visible(); };
    const auto value = [&] { return counter()->childByTag<engine::TextWidget>(number(lastCounter))->text(); };
    EXPECT_FALSE(glows());
    // With rows 0 to 9 in use, the counter in row 1 is ninth from the bottom. This shot bursts the
    // two reds of row 9, which makes row 8 the lowest and brings row 1 into the zone.
    shootAt({9, 2});
    ASSERT_EQ(rows().size(), 9);
    pass();
    EXPECT_TRUE(glows()) << "in the lowest eight rows";
    EXPECT_EQ(value(), "4") << "no counter of its kind was there when the board last moved";
}

TEST_F(BoardKinds, ALeafPlantsAndGrowsOneNeighbourAtATime) {
    play({"G Lf G", "G@"});
    // A sprout becomes grass in the next turn, and only then is another neighbour planted. After
    // both greens carry grass nothing changes, since the panda below the leaf is not planted.
    const std::pair<int, int> sproutsAndGrass[] = {{1, 0}, {0, 1}, {1, 1}, {0, 2}, {0, 2}};
    for (const auto& expected : sproutsAndGrass) {
        pass();
        EXPECT_EQ(std::pair(countOf(sprout), countOf(grass)), expected);
    }
}

TEST_F(BoardKinds, CannonsFireOneColourEveryTurnOrEverySecond) {
    play({"K1 . . . K2"}, "", 360);
    // The four subtracted are the two cannons and the two corner bubbles. K1 fires in every turn
    // and K2 only in the second, which gives 1, then 1 + 2 = 3, then 4.
    const auto added = [this] { return board().field().occupied().size() - 4; };
    for (const std::size_t expected : {1, 3, 4}) {
        pass();
        EXPECT_EQ(added(), expected);
    }
    EXPECT_EQ(at({0, 1}).kind, red);
    EXPECT_EQ(at({1, 0}).kind, red);
    expectAllInPlace();
}

TEST(BoardCannonRule, TwoCannonsNeverShareATarget) {
    Field field({.oddRowsShifted = true});
    for (int column = 0; column < boardColumns; ++column) field.set({0, column}, {firstCannon});
    engine::Random random;
    std::vector<Cell> claimed;
    std::set<Cell> targets;
    std::size_t fired = 0;
    for (int column = 0; column < boardColumns; ++column) {
        // The test adds nothing to `claimed` itself; each call must both respect the earlier
        // targets and enter its own. Twelve cannons face the eleven cells of row 1, so some may
        // get no target.
        const auto target = getCreateFifthPos(field, {0, column}, claimed, random);
        if (!target) continue;
        EXPECT_TRUE(target->row == 1 && target->column < 11);
        targets.insert(*target);
        ++fired;
    }
    EXPECT_EQ(targets.size(), fired);
    EXPECT_GT(fired, 2);
}

TEST(BoardCannonRule, ABarrelTurnsByTheAnglesDifferenceOrRoundTheBack) {
    constexpr float pi = std::numbers::pi_v<float>;
    // The times fit 0.15 s for half a turn. From -3 to 3 the way through the back is 2 pi - 6,
    // about 0.283, and 0.283 / pi * 0.15 gives 0.0135.
    const struct {
        float from, to, seconds;
    } cases[] = {
        {0, pi / 2, 0.075F},     // a quarter
        {-3, 3, 0.0135F},        // through the back: 2 pi - 6
        {3, -3, 0.0135F},        //
        {-1.5F, 1.6F, 0.148F},   // one of them in front: the long way
        {-1.5F, 1.5F, 0.1432F},  // both in front
        {0.1F, 0.1F, 0},         //
    };
    for (const auto& c : cases)
        EXPECT_NEAR(cannonTurnSeconds(c.from, c.to), c.seconds, 0.001F) << c.from << " " << c.to;
}

TEST_F(BoardKinds, TheLastShotsElvesMayStillWin) {
    // The elves sit on the plain bubbles; the two that burst have only the pandas to fly to.
    start(sketchLevel({". . R R . E@ . G@"}, "shots 1\norder R R R"));
    ASSERT_EQ(countOf(elf), 2);
    shootAt({1, 2});
    EXPECT_TRUE(board().isWon());
    EXPECT_EQ(host->times("lost"), 0);
}

TEST_F(BoardKinds, TheElvesOfAWinningShotStayWhereTheyAppeared) {
    start(sketchLevel({". . R R@ . E% **"}, "pandas 1\norder R R R"));
    ASSERT_EQ(countOf(elf), 1);
    shootAt({1, 2});
    ASSERT_TRUE(board().isWon());
    game->wait(2);
    const auto elves = std::ranges::count_if(board().children(), [](const auto& child) {
        // Elves are told from other rigs by their scale; 1.5 is exact in a float, so the equality
        // holds.
        return dynamic_cast<const engine::Rig*>(child.get()) && child->visible() && child->scaleX() == 1.5F;
    });
    EXPECT_EQ(elves, 1);
}

TEST_F(BoardKinds, ElvesWithoutATargetGiveTheTurnBack) {
    start(sketchLevel({". . R R . E% **"}, "pandas 1\norder R R R"));
    const auto visibleRigs = [this] {
        return std::ranges::count_if(board().children(), [](const auto& child) {
            return dynamic_cast<const engine::Rig*>(child.get()) && child->visible();
        });
    };
    // Other rigs may already be visible, so the elves are counted as the difference from this
    // number.
    const auto before = visibleRigs();
    fireAt({1, 2});
    EXPECT_TRUE(game->waitUntil([this] { return board().isAccepting(); }, 4));
    EXPECT_EQ(board().field().occupied().size(), 2);
    game->wait(1);
    EXPECT_EQ(visibleRigs(), before + 2) << "the elves of the two red bubbles stay where they appeared";
}

TEST_F(BoardKinds, AllSideBySide) {
    // The level goes in as the file has it, without the corner pieces of `play`.
    start(parseLevelFile(engine::readFile("board/levels/all_kinds.level").value()), 853);
    game->wait(1);
    savePicture("board_kinds");
    expectAllInPlace();
}

}  // namespace
