/*
 * Answers what the rules ask about a bubble from two constant tables, one for the number of its
 * kind and one for that of its subtype. Both are searched by lookUp, but the results are combined
 * in two ways: roleOf takes the subtype's role only when the kind's is plain, while hasTrait joins
 * the traits of both. A number without an entry is plain and has no traits.
 */
#include "board/rules/traits.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace {

using enum Trait;

/// The role and the traits of the numbers `first` to `last`.
struct Entry {
    constexpr Entry() = default;
    // The traits are packed into one mask by OR, which works because each Trait is a bit of its
    // own.
    constexpr Entry(int from, int to, Role its, std::initializer_list<Trait> list) : first(from), last(to), role(its) {
        for (const Trait trait : list) traits |= static_cast<unsigned>(trait);
    }

    int first = 0;
    int last = 0;
    Role role = Role::plain;
    unsigned traits = 0;
};

// Ranges include both ends, must rise and must not overlap: lookUp stops at the first entry that
// begins above the number, so an entry for 5 placed after the one for 6 to 9 would never be found.
constexpr Entry kindEntries[] = {
    {6, 9, Role::lantern, {reactsToLanding, refusesGrass, refusesElves, prizedFallen}},
    {10, 10, Role::glass, {refusesGrass, refusesElves, prized}},
    {11, 11, Role::starWall, {unmatchable, unbreakable, refusesGrass, refusesElves, prized}},
    {12,
     12,
     Role::swallower,
     {unmatchable, blastImmune, unbreakable, reactsToLanding, refusesGrass, refusesElves, prized}},
    {13, 13, Role::diamond, {unmatchable, refusesGrass, prized}},
    {14, 14, Role::skull, {reactsToLanding, refusesGrass, refusesElves}},
    {23, 24, Role::plain, {blastImmune, unbreakable, prized}},
    {30, 31, Role::plain, {blastImmune, unbreakable, prized}},
    {34, 35, Role::plain, {blastImmune, unbreakable, prized}},
    {42, 44, Role::plain, {blastImmune, unbreakable, prized}},
    {64, 64, Role::cloud, {reactsToLanding, refusesGrass}},
    {65, 65, Role::darkGreen, {reactsToLanding, refusesGrass, refusesElves}},
    {66, 69, Role::giftBag, {unmatchable, refusesGrass, refusesElves}},
    {73, 74, Role::fog, {reactsToLanding, refusesGrass, prized}},
    {77, 78, Role::fog, {reactsToLanding, refusesGrass, prized}},
    {79, 84, Role::cannon, {unmatchable, refusesGrass, refusesElves, prized}},
    {85, 85, Role::laser, {unmatchable, reactsToLanding, refusesGrass, prized, vanishes}},
    {86, 86, Role::laser, {unmatchable, refusesGrass, prized, vanishes}},
    {116, 116, Role::leaf, {unmatchable, reactsToLanding, refusesGrass, refusesElves, vanishes}},
    {125, 130, Role::counter, {unmatchable, refusesGrass, vanishes}},
};

// A number can have an entry here and in kindEntries with different effects: 42 gives blastImmune,
// unbreakable and prized as a kind, but only refusesElves as a subtype.
constexpr Entry subtypeEntries[] = {
    {15, 15, Role::badCover, {refusesGrass, refusesElves, prized}},
    {16, 16, Role::goodCover, {refusesGrass, prized}},
    {17, 19, Role::link, {unmatchable, blastImmune, unbreakable, refusesGrass, refusesElves}},
    {20, 22, Role::key, {refusesGrass}},
    {36, 41, Role::link, {unmatchable, blastImmune, unbreakable, refusesGrass, refusesElves}},
    {42, 44, Role::plain, {refusesElves}},
    {45, 50, Role::key, {refusesGrass}},
    {52, 52, Role::plain, {refusesGrass}},
    {63, 63, Role::item, {refusesGrass, refusesElves}},
    {87, 87, Role::plain, {unmatchable, blastImmune, refusesGrass, refusesElves, prized, vanishes}},
    {88, 88, Role::plain, {refusesGrass, refusesElves, prized, vanishes}},
    {89, 89, Role::grass, {unmatchable, refusesGrass, refusesElves, vanishes}},
    {124, 124, Role::stone, {unmatchable, refusesGrass}},
    {131, 131, Role::plain, {refusesGrass, refusesElves}},
    {132, 132, Role::plain, {unmatchable, refusesGrass, refusesElves}},
    {133, 133, Role::plain, {refusesGrass, refusesElves}},
    {134, 134, Role::plain, {refusesGrass, refusesElves, prized}},
    {891, 891, Role::grass, {refusesElves, vanishes}},
};

/// The entries are in rising order, so the common cases (a plain colour, no subtype) end at the first.
Entry lookUp(std::span<const Entry> entries, BubbleType type) {
    for (const Entry& entry : entries) {
        // For 15 among the kinds, the entry for 14 is passed and the one for 23 ends the search,
        // so the default entry is returned.
        if (number(type) < entry.first) break;
        if (number(type) <= entry.last) return entry;
    }
    return {};
}

constexpr std::array randomCodes{23, 24, 30, 31, 34, 35, 42, 43, 44, 51, 59};
constexpr std::array elfCodes{42, 43, 44};

}  // namespace

Role roleOf(Piece piece) {
    // A kind whose entry says plain, such as 23, also leaves the decision to the subtype.
    const Role byKind = lookUp(kindEntries, piece.kind).role;
    return byKind != Role::plain ? byKind : lookUp(subtypeEntries, piece.sub).role;
}

bool hasTrait(Piece piece, Trait trait) {
    // Kind 13 with subtype 131 is unmatchable and prized through its kind, refuses elves through
    // its subtype, and refuses grass through both.
    const unsigned traits = lookUp(kindEntries, piece.kind).traits | lookUp(subtypeEntries, piece.sub).traits;
    return (traits & static_cast<unsigned>(trait)) != 0;
}

bool isPlainColour(BubbleType kind) {
    return std::ranges::count(plainColours, kind) > 0;
}

bool isRandomCode(BubbleType code) {
    return std::ranges::count(randomCodes, number(code)) > 0;
}

bool isElfCode(BubbleType code) {
    return std::ranges::count(elfCodes, number(code)) > 0;
}
