/*
 * Decides what each level index should hold and how hard it should be. Fixed tables give the
 * lessons and the special levels; briefFor joins them with random draws seeded by the index, so an
 * index keeps its brief. In the other direction, featureOf names the feature that a cell shows,
 * which lets the checker hold finished boards to the same lesson table.
 */
#include "levels/curriculum.h"

#include <algorithm>
#include <cmath>

#include "board/kinds/gift_bag_rule.h"
#include "board/rules/traits.h"
#include "data/hard_levels.h"
#include "levels/draft.h"

namespace levels {
namespace {

using enum Feature;

constexpr int lastOpeningLevel = 30;
constexpr int lastEasyLevel = 14;
constexpr int toothLength = 10;

/// The levels whose cannons have a cadence of their own.
constexpr std::array cannonLevels{360, 361, 363, 365, 366, 383, 387, 393, 396, 403, 412, 415,
                                  439, 441, 477, 497, 517, 527, 531, 555, 627, 711, 753, 838};

/// The levels that offer each of the three tools that act once a level; each holds what its tool acts on.
constexpr std::array badBoonLevels{71,  73,  76,  79,  82,  101, 133, 154, 170, 173, 222, 237, 304, 307,
                                   364, 384, 398, 407, 411, 438, 487, 499, 513, 608, 613, 615, 626, 629,
                                   639, 641, 662, 691, 694, 718, 721, 749, 792, 812, 826, 834, 837};
// An index must not stand in two of these three lists, because the checker allows one such tool a
// level.
constexpr std::array deathLevels{91,  93,  96,  97,  99,  102, 103, 116, 135, 141, 179, 182, 195, 208, 214, 219,
                                 223, 229, 258, 284, 292, 302, 392, 402, 410, 412, 416, 417, 424, 434, 442, 456,
                                 516, 518, 548, 556, 588, 604, 621, 631, 632, 638, 644, 648, 669, 686, 689, 715,
                                 722, 739, 748, 754, 755, 761, 770, 785, 787, 798, 820, 824, 832, 841};
constexpr std::array darkPowersLevels{161, 163, 166, 169, 172, 176, 177, 181, 184, 187, 190, 205, 217, 227, 242,
                                      246, 288, 297, 298, 320, 326, 332, 354, 372, 373, 383, 431, 433, 445, 472,
                                      480, 484, 498, 504, 515, 519, 538, 539, 544, 547, 557, 558, 563, 570, 573,
                                      576, 607, 617, 649, 673, 683, 704, 709, 714, 720, 729, 733, 736, 760, 769,
                                      776, 781, 789, 815, 816, 825, 827, 843, 846, 855, 858};

/// Pairs that would spoil each other: a blast that reaches a skull loses the level, and elves replace a subtype.
constexpr std::pair<Feature, Feature> quarrels[] = {
    {skull, lantern}, {skull, giftBag}, {skull, fog},   {skull, wideFog}, {elves, phasing},
    {elves, dice},    {elves, floater}, {fog, wideFog}, {leaf, cannon},   {cloud, floater}};

/// 0 at the start of each run of ten levels, 1 at its end.
double toothAt(int index) {
    // Divides by one less than the length so that the last level of a run reaches 1: index 47
    // gives 7 / 9, about 0.78.
    return static_cast<double>(index % toothLength) / (toothLength - 1);
}

/// From 0 to 1 over the game, faster at first.
double progressAt(int index) {
    // An exponent below 1 lifts the early part: halfway through the game this is already about
    // 0.62.
    return std::pow(static_cast<double>(index) / (levelCount - 1), 0.7);
}

int rowsFor(int index, engine::Random& random) {
    // A cycle that is out of step with the teeth, so that neighbours differ in height and no pattern shows.
    constexpr std::array cycle{18, 30, 11, 24, 38, 15, 27, 20, 56, 13, 33, 22, 44};
    // The cycle has 13 entries against 10 levels in a tooth, so the two line up again only after
    // 130 levels. The draw shifts the entry by -1 to 3.
    const int wanted = cycle[index % cycle.size()] + random.below(5) - 1;
    // Only the entry of 56 can exceed 50, so this makes the tallest boards taller still, up to 68
    // rows.
    const int tower = wanted > 50 && index > 200 ? random.below(10) : 0;
    // The cap keeps early boards low: index 34 falls on the entry of 56 but gets 16 + 8 = 24 rows.
    return std::min(wanted + tower, 16 + index / 4);
}

// Drops a feature that is already there or that quarrels with one that is. Whatever was added
// first wins, so callers add the most important first. Each quarrel is listed in one order only,
// hence the search for both.
void addFeature(std::vector<Feature>& features, Feature feature) {
    const auto objects = [feature](Feature other) {
        return other == feature || std::ranges::count(quarrels, std::pair(feature, other)) > 0 ||
               std::ranges::count(quarrels, std::pair(other, feature)) > 0;
    };
    if (std::ranges::none_of(features, objects)) features.push_back(feature);
}

std::vector<Feature> featuresFor(int index, engine::Random& random) {
    std::vector<Feature> features;
    // These two are tied to fixed levels, so they go in first and without a test for quarrels;
    // later features have to give way to them.
    if (hasGiftBags(index)) features.push_back(giftBag);
    if (std::ranges::count(cannonLevels, index) > 0) features.push_back(cannon);

    std::vector<Feature> known;
    for (const Lesson& lesson : lessons()) {
        // Gift bags are left out because the checker wants them on exactly the levels that
        // hasGiftBags names. The index must lie beyond the first lesson, at 5, or there is nothing
        // to pick from below.
        if (lesson.index >= index || lesson.feature == giftBag) continue;
        known.push_back(lesson.feature);
        // What has just been learnt is practised: at once, and then on every third level.
        const int age = index - lesson.index;
        // The counter, taught at 176, comes back at 177 and 178, then at 181, 184, 187 and 190,
        // unless a quarrel keeps it out.
        if (age <= 2 || (age <= 14 && age % 3 == 2)) addFeature(features, lesson.feature);
    }
    const bool breather = index % toothLength == 0;
    // One feature on a breather, else one or two below index 100 and up to three from there.
    // Beyond 450 a further one is added a third of the time. Practised features count towards this
    // number and may exceed it.
    const size_t wanted = breather ? 1 : 1 + random.below(index < 100 ? 2 : 3) + (index > 450 && random.below(3) == 0);
    // A pick can be refused as a repeat or a quarrel, so the tries are limited and the list may
    // stay shorter than wanted.
    for (int tries = 0; features.size() < wanted && tries < 20; ++tries) addFeature(features, pick(known, random));
    return features;
}

// Both states of a switch, and both of a phasing bubble, count as one feature. A panda is not a
// feature and gives nothing.
std::optional<Feature> featureOfSubtype(BubbleType subtype) {
    switch (subtype) {
        case BubbleType::goodCover: return goodCover;
        case BubbleType::badCover: return badCover;
        case BubbleType::item: return item;
        case BubbleType::stone: return stone;
        case BubbleType::grass: return grass;
        case BubbleType::closedSwitch:
        case BubbleType::openSwitch: return switches;
        case BubbleType::solid:
        case BubbleType::ghost: return phasing;
        case BubbleType::dice: return dice;
        case BubbleType::floater: return floater;
        default: return std::nullopt;
    }
}

// Expects a chain code: featureOf takes whatever is not listed here for a slanted chain.
bool runsAlongRow(BubbleType chain) {
    using enum BubbleType;
    return std::ranges::count(std::array{rowLink, rowLinkLeft, rowLinkRight, rowKey, keyLeft, keyRight}, chain) > 0;
}

}  // namespace

const std::vector<Lesson>& lessons() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<Lesson> all{{goodCover, 5, "good cover"},
                                         {starWall, 8, "star wall"},
                                         {item, 10, "item"},
                                         {lantern, 15, "lantern"},
                                         {cloud, 26, "cloud"},
                                         {diamond, 36, "diamond"},
                                         {swallower, 47, "swallower"},
                                         {questionMark, 60, "question mark"},
                                         {badCover, 71, "bad cover"},
                                         {rowChain, 81, "chain"},
                                         {skull, 91, "skull"},
                                         {elves, 105, "elves"},
                                         {stone, 118, "stone"},
                                         {slantedChain, 132, "slanted chain"},
                                         {fog, 146, "fog"},
                                         {darkGreen, 161, "dark green"},
                                         {counter, 176, "counter"},
                                         {switches, 192, "switch"},
                                         {laser, 210, "laser"},
                                         {giftBag, 230, "gift bag"},
                                         {grass, 248, "grass"},
                                         {leaf, 265, "leaf"},
                                         {phasing, 285, "phasing"},
                                         {dice, 305, "dice"},
                                         {wideFog, 323, "wide fog"},
                                         {floater, 340, "floater"},
                                         {cannon, 360, "cannon"}};
    return all;
}

const Lesson& lessonOf(Feature feature) {
    // The result of the search is used unchecked, so a new feature needs an entry in the lessons.
    return *std::ranges::find(lessons(), feature, &Lesson::feature);
}

// The order decides: a colour marks a chain whatever else the cell holds, and question marks and
// elves are told by their code before the role is asked. The decoration counts only when the role
// names no feature.
std::optional<Feature> featureOf(CellCodes cell) {
    if (cell.colour != BubbleType::none) return runsAlongRow(cell.code) ? rowChain : slantedChain;
    if (cell.code == BubbleType::questionMark) return questionMark;
    if (isElfCode(cell.code)) return elves;
    switch (roleOf({cell.code})) {
        case Role::starWall: return starWall;
        case Role::lantern: return lantern;
        case Role::cloud: return cloud;
        case Role::diamond: return diamond;
        case Role::swallower: return swallower;
        case Role::skull: return skull;
        // Relies on the order of BubbleType: codes of this role that come before the plain fog are
        // the wide ones.
        case Role::fog: return cell.code < BubbleType::fog ? wideFog : fog;
        case Role::darkGreen: return darkGreen;
        case Role::counter: return counter;
        case Role::laser: return laser;
        case Role::giftBag: return giftBag;
        case Role::leaf: return leaf;
        case Role::cannon: return cannon;
        default: return featureOfSubtype(cell.decoration);
    }
}

ToolOffers onceToolsOf(int index) {
    const auto listed = [index](const auto& levels) { return std::ranges::count(levels, index) > 0; };
    return {.badBoon = listed(badBoonLevels), .death = listed(deathLevels), .darkPowers = listed(darkPowersLevels)};
}

bool isDrawnByHand(int index) {
    return index <= lastOpeningLevel || index == levelCount - 1 || teaches(index);
}

bool teaches(int index) {
    constexpr std::array toolLessons{16, 17, 18, 21, 25, 28};
    return index <= lastEasyLevel || std::ranges::count(toolLessons, index) > 0 ||
           std::ranges::count(lessons(), index, &Lesson::index) > 0;
}

// The first case that fits wins, so a teaching level stays at 0.92 even if it is also listed as
// hard.
double wantedWinRate(int index) {
    if (index <= lastEasyLevel) return 1;
    if (teaches(index)) return 0.92;
    if (isHardLevel(index)) return 0.25;
    // The tooth adds 0.1 at the start of a run and takes 0.1 off at its end. Halfway through the
    // game the rate thus falls from about 0.78 to 0.58 within ten levels. The cap matters near the
    // start, where the sum can pass 1.
    return std::min(0.94 - 0.42 * progressAt(index) + 0.2 * (0.5 - toothAt(index)), 0.96);
}

Brief briefFor(int index) {
    // The draws below share this generator, so changing their number or order changes the briefs
    // of existing levels.
    engine::Random random(index);
    // Runs from 0 to 1, and a hard level takes the full strain wherever it stands.
    const double strain = isHardLevel(index) ? 1 : 0.6 * progressAt(index) + 0.4 * toothAt(index);
    Brief brief{rowsFor(index, random)};
    // The cast cuts off the fraction. No strain gives 3.8 to 4.6, so 3 or 4, which the clamp makes
    // 4; full strain gives 5.6 to 6.4, so 5 or 6.
    brief.colours = std::clamp(static_cast<int>(3.8 + 1.8 * strain + random.fraction() * 0.8), 4, 6);
    if (brief.rows > 40 || index < 50) brief.colours = std::min(brief.colours, 5);
    // Also cut off: about 6 without strain, down to 3 under full strain.
    brief.patchSize = static_cast<int>(7 - 3 * strain - random.fraction());
    // The tallest board, of 68 rows, gets at most 4 + 13 + 2 = 19, well within the checker's
    // limit.
    brief.pandas = 4 + brief.rows / 5 + random.below(3);
    brief.features = featuresFor(index, random);
    return brief;
}

}  // namespace levels
