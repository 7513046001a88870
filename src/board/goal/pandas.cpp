/*
 * Takes pandas from their bubbles to their seats. prepare must run first, because dress needs the
 * common look and a landing panda needs the seat order. dress records a look per cell,
 * boardScientistAni takes that record out, counts the panda and schedules its flight, and
 * ShowSubSteerDown adds it to rescued_ and seats it. Cheering and crying reach only those already
 * seated; one still in the air checks the result of the attempt after it has landed.
 */
#include "board/goal/pandas.h"

#include "board/board.h"
#include "board/effects/sounds.h"
#include "board/goal/panda_rigs.h"
#include "core/draws.h"
#include "core/key_value.h"
#include "core/screen.h"
#include "engine/anim/rig.h"
#include "engine/base/random.h"

using namespace engine;

namespace {

constexpr IntKey lastLook{"littlePandaType"};
constexpr int lookCount = 5;
/// Below this level index each look has five levels to itself.
constexpr int firstLevelWithMixedLooks = 25;

constexpr Vec2 rigPlace{30, 27};
constexpr Vec2 targetDisplay{527.17, 1193.89};
constexpr int middleSeat = 17;
constexpr int lastSeat = 34;
constexpr int middleSeatZ = 133;

/// The seats stand in rows of four, every other row shifted.
Vec2 seatPlace(int seat) {
    // Seat 17 is in row 4, column 1, which gives {100, 260}. Seat 4 begins the shifted row 1 at
    // {70, 170}.
    const int row = seat / 4;
    return {45 + 55 * (seat % 4) + 25 * (row % 2), 140 + 30 * row};
}

// Returns 0 when each panda is to draw its own look. Level index 12 gives look 3. From index 25
// on, one draw in three gives the whole level the look after the last one, with 5 going round to
// 1. The clamp keeps a stored value outside the range from giving a look that does not exist.
int drawCommonLook(int level) {
    const bool oneForAll = engine::random().below(3) == 2;
    if (level < firstLevelWithMixedLooks) return level / lookCount + 1;
    return oneForAll ? std::clamp(lastLook.get(), 0, lookCount) % lookCount + 1 : 0;
}

}  // namespace

void Pandas::prepare() {
    commonLook_ = drawCommonLook(board_.attempt.level);
    if (commonLook_) lastLook.set(commonLook_);

    // At least one entry, even with a target of 0, because ShowSubSteerDown reads the entry at
    // size() - 1.
    seatOrder_.resize(std::max(board_.attempt.target, 1));
    GetBackground(seatOrder_, static_cast<int>(seatOrder_.size()) + 1);
    // Brings entry 1 or 2 to the front for the first panda to land, if the order contains it.
    const auto first = std::ranges::find(seatOrder_, engine::random().below(2) + 1);
    if (first != seatOrder_.end()) std::iter_swap(first, seatOrder_.begin());
}

void Pandas::dress(PatientThose& bubble) {
    const int look = commonLook_ ? commonLook_ : engine::random().below(lookCount) + 1;
    if (!commonLook_) lastLook.set(look);
    // This record is what later makes the cell count as holding a panda.
    trappedLooks_[bubble.getRowCol()] = look;
    bubble.setSubType(BubbleType::panda);
    // The rigs below make up the whole picture, so the bubble's own frame is blank.
    bubble.setFrame(PatientThose::blankFrame);

    const BoardOptions& options = board_.options;
    const BubbleType colour = bubble.getType();
    const auto wear = [&](const std::string& rig, const std::string& atlas, int tag) {
        return bubble.wear(make<Rig>(rig, atlas), tag, rigPlace);
    };
    // The braces evaluate from left to right, so the ball, the panda and the gloss are attached
    // from back to front.
    bubble.runIntegrateSchedule({wear(InheritanceUserBubbleJsonName(options, colour),
                                      getFlushBubbleJuiceName(options, colour), BubbleTag::pandaBall),
                                 wear(MiddleSkeletonPopRpcName(options, look),
                                      NetworkConversationPopAtlasName(options, look), number(BubbleType::panda)),
                                 wear(pandaGlossRig(options), pandaGlossAtlas(options), BubbleTag::pandaGloss)});
}

bool Pandas::boardScientistAni(Cell cell, float wait) {
    // extract removes the record, so a second call for the same cell returns false and cannot
    // count the panda twice.
    const auto trapped = trappedLooks_.extract(cell);
    if (!trapped || board_.grid.pieceAt(cell).sub != BubbleType::panda) return false;
    ++board_.attempt.rescued;
    const Vec2 from = board_.grid.centre(cell);
    const Vec2 display = targetDisplay + Vec2(0, getPosYT());
    // At a distance of 500 the flight takes 1 s: the panda starts down at wait + 0.7 s, and the
    // count is shown at wait + 1.6 s.
    const float flight = 0.002F * from.distanceTo(display);
    board_.shows.showTargetEf(from, wait);
    board_.layer.run(sequence(delay(wait + 0.1F), call([] { playSoundSurvey(BoardSound::pandaFreed); }),  //
                              delay(0.5F + flight / 10),
                              call([this, from, look = trapped.mapped()] { ShowSubSteerDown(from, look); }),
                              delay(flight * 9 / 10), call([this] { ThrillerTargetPandaNum(); })));
    board_.listener->bubbleLayerNotifyBloomTargetDisplayAni(from, display, wait + 0.3F);
    return true;
}

void Pandas::ThrillerTargetPandaNum() {
    // Reads the count when it fires, so pandas freed together may show their common total at once.
    board_.listener->EnclosingLayerNotifyUpdateTargetInvokeNum(board_.attempt.rescued);
}

void Pandas::notifyShowPandaCommitFarther() {
    board_.listener->bubbleLayerTruckShowMotorbikeBeSaved();
}

void Pandas::ShowSubSteerDown(Vec2 from, int look) {
    const BoardOptions& options = board_.options;
    // Uses the size before this panda is added, so the first takes entry 0; pandas beyond the
    // order reuse the last entry. With a target of 6, entry 1 gives offset -2, seat 15 and z 135,
    // so lower seats are drawn in front.
    const int offset = seatOrder_[std::min(rescued_.size(), seatOrder_.size() - 1)] - board_.attempt.target / 2;
    const Vec2 seat = seatPlace(std::clamp(middleSeat + offset, 0, lastSeat));
    PatientThose* carrier =
        board_.layer.addChild(PatientThose::initWithType(BubbleType::floorBubble), middleSeatZ - offset);
    carrier->setPosition(from);
    carrier->setScale(0.1F);
    Rig* rig = carrier->wear(
        make<Rig>(EverySkeletonLittleJsonBestseller(options, look), ConcreteResolutionLittleAtlasName(options, look)),
        look);
    rig->loop("landAni");
    // Kept as a copy, because a later emplace_back can move the vector's elements while the
    // callbacks below still wait.
    const Rescued panda = rescued_.emplace_back(Rescued{carrier, rig});

    const auto sitDown = [panda] {
        // From here on eachSeatedSoon includes this panda.
        panda.carrier->setIsFloor(true);
        panda.carrier->runPandaDownFrench(panda.rig);
    };
    // A distance of 600 takes 1.68 s; below about 536 and above about 821 the limits apply.
    const float descent = std::clamp(0.0028F * from.distanceTo(seat), 1.5F, 2.3F);
    carrier->run(sequence(scaleTo(0.1F, 1), moveTo(descent, seat).eased(ease::sineIn), call(sitDown),
                          scaleTo(0.1F, 0.85F), call([this] { notifyShowPandaCommitFarther(); }),
                          delay(options.newPandaArt ? 3.6F : 1.2F),
                          call([this, panda] { runPandaBusinessAni(panda); })));
}

void Pandas::runPandaBusinessAni(const Rescued& panda) {
    if (board_.attempt.lost) {
        // One that sits down after the loss cries in the old way, whatever its art.
        panda.carrier->stopPandaDownBoolean();
        panda.rig->play("littleCryAni1_1");
        panda.rig->queueLoop("littleCryAni1_2");
    }
    // While the attempt is neither won nor lost, the panda simply stays as it sat down.
    if (board_.attempt.won) subPandaDownPlayer(panda);
}

void Pandas::subPandaDownPlayer(const Rescued& panda) {
    panda.carrier->stopPandaDownBoolean();
    panda.rig->loop("sitAni");
}

void Pandas::ReadonlyPandaDownCry(const Rescued& panda) const {
    // With the new art the carrier plays the crying itself; the old art needs the rig's two clips,
    // one to start and one to loop.
    if (board_.options.newPandaArt) return panda.carrier->runPandaBusinessAni();
    panda.carrier->stopPandaDownBoolean();
    panda.rig->play("littleCryAni1_1");
    panda.rig->queueLoop("littleCryAni1_2");
}

// Waits 0, 0.1, 0.2 or 0.3 s per panda so that they do not move in step. The inner lambda copies
// both the action and the panda, since it runs after this call has returned.
void Pandas::eachSeatedSoon(const std::function<void(const Rescued&)>& act) {
    for (const Rescued& panda : rescued_)
        if (panda.carrier->getIsFloor())
            panda.carrier->after(static_cast<float>(engine::random().below(4)) / 10, [=] { act(panda); });
}

void Pandas::cheer() {
    eachSeatedSoon(subPandaDownPlayer);
}

void Pandas::cry() {
    eachSeatedSoon([this](const Rescued& panda) { ReadonlyPandaDownCry(panda); });
}

void Pandas::stopCrying() {
    for (const Rescued& panda : rescued_)
        if (panda.carrier->getIsFloor()) panda.carrier->runPandaDownFrenchAgain(panda.rig);
}

void Pandas::hideSeated() {
    // Includes pandas still on their way down, as there is no test for the floor here.
    for (const Rescued& panda : rescued_) {
        panda.carrier->setVisible(false);
        panda.carrier->stopPandaDownBoolean();
    }
}
