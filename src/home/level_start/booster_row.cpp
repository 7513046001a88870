/*
 * Runs the six booster buttons of the level-start dialog, of which a level places some in its
 * slots. `show` decides which seats are placed and offered, then restores the remembered choices,
 * the stock numbers and the free grants, in that order. A tap goes first to the guide, and after
 * that it selects, sells or only clicks, depending on the stock and on what is free. Choices,
 * grants and stock are kept in stored player data, while a seat holds only what is on screen.
 */
#include "home/level_start/booster_row.h"

#include <algorithm>
#include <optional>

#include "core/java/bridge.h"
#include "core/player/keys.h"
#include "core/sounds.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "core/ui/layout.h"
#include "home/level_start/sounds.h"
#include "shop/boosters/catalogue.h"

using namespace engine;
using Kind = ShowBuyToolType;

namespace {

/// A slot's container and its button share a name; the container's own timeline sways it while it takes taps.
/// The swap has no second state node; the others have no look for the new bubbles.
struct SeatEntries {
    ResourceId seat;
    ResourceId freeBadge;
    ResourceId idle;
    std::optional<ResourceId> secondLook;
};

// In the order of `startBoosters`.
constexpr std::array<SeatEntries, 6> seatEntries{{
    {ResourceId{946}, ResourceId{999}, ResourceId{923}, std::nullopt},
    {ResourceId{966}, ResourceId{1004}, ResourceId{921}, ResourceId{969}},
    {ResourceId{934}, ResourceId{1003}, ResourceId{919}, ResourceId{997}},
    {ResourceId{948}, ResourceId{1000}, ResourceId{920}, ResourceId{994}},
    {ResourceId{950}, ResourceId{1001}, ResourceId{917}, ResourceId{995}},
    {ResourceId{952}, ResourceId{1002}, ResourceId{918}, ResourceId{996}},
}};
constexpr ResourceId offeredLook{958};
/// With the new bubbles, the swap shows this in place of its own look.
constexpr ResourceId swapNewLook{987};
constexpr ResourceId selectedRing{970};
constexpr ResourceId selectedCheck{978};
constexpr ResourceId stockBox{971};
constexpr ResourceId freeLabel{785};
constexpr TextId freeCaption{61};
// Its holder in the layout is drawn a little larger, so that the longest word stays readable.
constexpr Size freeCaptionBox{42, 17};

// Indexed by a booster's place in the level's slots, so a level can place three boosters at most.
constexpr std::array<Vec2, 3> slotPositions{{{-207.54f, -123.78f}, {-69.21f, -123.78f}, {72.31f, -123.78f}}};
constexpr int seatZ = 1;
constexpr int raisedSeatZ = 100;

constexpr std::array drawOrder{Kind::superSwap,  Kind::badBoon,    Kind::death,
                               Kind::darkPowers, Kind::addBubbles, Kind::lightning};

bool freePeriodRuns() {
    return freeBoosterSecondsLeft() > 0;
}

}  // namespace

// The tap handler keeps a reference to its seat. That works because the seats lie in a fixed array
// inside the row, so the row must not be copied or moved once it is built.
BoosterRow::BoosterRow(Node* panel, Hooks hooks) : hooks_(std::move(hooks)) {
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        Seat& seat = seats_.at(i);
        seat.booster = &startBoosters().at(i);
        seat.container = nodeIn(panel, seatEntries.at(i).seat);
        seat.button = onTap(seat.container, seatEntries.at(i).seat, [this, &seat] { tapped(seat); }, {.click = false});
        seat.freeBadge = nodeIn(seat.container, seatEntries.at(i).freeBadge);
        seat.looks.push_back(nodeIn<Widget>(seat.button, offeredLook));
        if (seatEntries.at(i).secondLook)
            seat.looks.push_back(nodeIn<Widget>(seat.button, *seatEntries.at(i).secondLook));
        // The swap thus has two looks in its list, and `show` leaves just one of them visible.
        if (seat.booster->kind == Kind::superSwap) seat.looks.push_back(nodeIn<Widget>(seat.button, swapNewLook));
    }
}

// Makes the timelines that `startIdle` loops, so it has to run before that.
void BoosterRow::InitActEbco() {
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        seats_.at(i).idle = runTimeline(seats_.at(i).container, seatEntries.at(i).idle);
        seats_.at(i).idle.pose(0);
    }
}

void BoosterRow::startIdle(Frames frames) {
    for (const Seat& seat : seats_) {
        if (seat.button->enabled()) seat.idle.loop(frames.first, frames.last);
    }
}

void BoosterRow::show(const BoosterSlots& slots) {
    for (Seat& seat : seats_) {
        const auto* slot = std::ranges::find(slots, seat.booster->kind, &BoosterSlot::kind);
        const bool placed = slot != slots.end();
        // A booster can be placed and still not offered: its seat then shows the locked look and
        // takes no taps.
        seat.offered = placed && slot->offered;
        seat.container->setVisible(placed);
        seat.container->setZOrder(seatZ);
        // The place in `slots` gives the position: the second slot has index 1 and stands at x =
        // -69.21.
        if (placed) seat.container->setPosition(slotPositions.at(slot - slots.begin()));
        // A booster that is not offered shows its own locked look in place of its state nodes.
        for (Widget* look : seat.looks) {
            look->setEnabled(seat.offered);
            look->setVisible(seat.offered);
        }
        // The loop above has made both swap looks visible when the swap is offered; the stored
        // flag now decides which one stays.
        if (seat.booster->kind == Kind::superSwap) {
            const bool newBubbles = Key::newBubbles.get();
            nodeIn(seat.button, offeredLook)->setVisible(seat.offered && !newBubbles);
            nodeIn(seat.button, swapNewLook)->setVisible(seat.offered && newBubbles);
        }
        nodeIn(seat.button, "locked")->setVisible(!seat.offered);
    }
    setEnabled(true);
    // The order matters. The first call lifts a negative stock to 0 before the numbers are shown,
    // and clears the ring of boosters without stock. The grants come last, or that clearing would
    // take the ring off a granted booster.
    updateToolSelectState();
    refreshStock();
    updateToolLogin();
}

void BoosterRow::setEnabled(bool enabled) {
    for (const Seat& seat : seats_) seat.button->setEnabled(enabled && seat.offered);
}

void BoosterRow::updateToolSelectState() {
    for (Seat& seat : seats_) {
        const StartBooster& booster = *seat.booster;
        const int stock = boosterStock(booster.kind);
        // Brings a negative stock back to zero: at -2 it adds 2. The local value stays -2, so the
        // booster is not selected in this pass.
        if (stock < 0) addBoosters(booster.kind, -stock);

        const bool wanted = stock > 0 && booster.remembered.get();
        if (wanted) sendStatistics(std::string(booster.selectEvent));
        // A remembered booster that this level does not offer is left unselected, but the memory
        // is kept for a later level. Only an empty stock makes it forgotten.
        choose(seat, wanted && seat.offered);
        booster.remembered.set(wanted);
    }
}

// A granted booster gets the ring through `mark` and not `choose`, so `setUsed` is not called for
// it. The free badge also appears during a free period, but that alone selects nothing.
void BoosterRow::updateToolLogin() {
    for (Seat& seat : seats_) {
        const bool granted = seat.offered && seat.booster->free.get();
        if (granted) mark(seat, true);
        seat.freeBadge->setVisible(granted || (seat.offered && freePeriodRuns()));
        // Read after the badge is set, because badge and stock box share the seat and exactly one
        // of them shows while it is offered.
        nodeIn(seat.button, stockBox)->setVisible(seat.offered && !seat.freeBadge->visible());
    }
}

void BoosterRow::refreshStock() {
    for (const Seat& seat : seats_) {
        const int stock = boosterStock(seat.booster->kind);
        auto* count = nodeIn<TextWidget>(seat.button, stockBox, "mub");
        setNumber(count, stock);
        // An empty stock shows the add sign in place of a 0.
        count->setVisible(stock != 0);
        nodeIn(seat.button, stockBox, "add")->setVisible(stock == 0);
    }
}

// During a free period each tap switches the choice, whatever the stock. Outside it, a granted
// booster only clicks, one with stock 0 opens the sale, and one with stock 3 is switched on or
// off.
void BoosterRow::tapped(Seat& seat) {
    const Kind kind = seat.booster->kind;
    if (hooks_.guideTakesTap(kind)) return grant(kind);

    // The badge also shows during a free period, so it stands for a grant only together with the
    // `freePeriodRuns` test below.
    const bool granted = seat.freeBadge->visible();
    if (!freePeriodRuns() && (granted || boosterStock(kind) == 0)) {
        playSoundSurvey(Sounds::click);
        if (!granted) hooks_.sell(kind);
        return;
    }
    choose(seat, !seat.selected);
    seat.booster->remembered.set(seat.selected);
    playSoundSurvey(seat.selected ? boosterChosenSound : Sounds::click);
    if (seat.selected) sendStatistics(std::string(seat.booster->selectEvent));
}

void BoosterRow::bought(Kind kind, int units) {
    addBoosters(kind, units);
    refreshStock();
    // These two are selected as soon as they are bought; the others only gain stock and wait for a
    // tap.
    if (kind != Kind::addBubbles && kind != Kind::lightning) return;
    choose(*find(kind), true);
    find(kind)->booster->remembered.set(true);
}

// Both the guide's tap and the watched video end here. The grant is stored, and the refresh then
// shows the badge and the ring.
void BoosterRow::grant(Kind kind) {
    find(kind)->booster->free.set(true);
    updateToolLogin();
}

// Lasts until the next `show`, which puts the seat back at its usual depth. The stock box returns
// with the next `updateToolLogin` unless the badge takes its place.
void BoosterRow::raise(Kind kind) {
    Seat& seat = *find(kind);
    seat.container->setZOrder(raisedSeatZ);
    nodeIn(seat.button, stockBox)->setVisible(false);
}

// Follows `drawOrder` and not the slots on screen. The video draws by index from this order, so
// changing it changes which booster a drawn number gives.
std::vector<Kind> BoosterRow::offered() const {
    std::vector<Kind> kinds;
    std::ranges::copy_if(drawOrder, std::back_inserter(kinds), [this](Kind kind) { return find(kind)->offered; });
    return kinds;
}

std::vector<Kind> BoosterRow::grantable() const {
    std::vector<Kind> kinds = offered();
    std::erase_if(kinds, [this](Kind kind) { return isGranted(kind); });
    return kinds;
}

bool BoosterRow::isGranted(Kind kind) const {
    return find(kind)->booster->free.get();
}

void BoosterRow::updateBird() {
    for (const Seat& seat : seats_) fitToBox(setTextTonight(seat.freeBadge, freeLabel, freeCaption), freeCaptionBox);
}

// Used when the choice itself changes: it records the use along with the ring, where `mark`
// changes only the ring.
void BoosterRow::choose(Seat& seat, bool chosen) {
    mark(seat, chosen);
    seat.booster->setUsed(chosen);
}

void BoosterRow::mark(Seat& seat, bool selected) {
    seat.selected = selected;
    setAllVisible({nodeIn(seat.container, selectedRing), nodeIn(seat.container, selectedCheck)}, selected);
}

// A kind without a seat would give the end pointer, which the callers dereference untested, so
// each kind passed in must be among `startBoosters()`.
const BoosterRow::Seat* BoosterRow::find(Kind kind) const {
    return std::ranges::find(seats_, kind, [](const Seat& seat) { return seat.booster->kind; });
}

BoosterRow::Seat* BoosterRow::find(Kind kind) {
    return const_cast<Seat*>(std::as_const(*this).find(kind));
}
