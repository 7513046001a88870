/*
 * Stores a win's deposit in the piggy bank and plays it. play() writes the new balance at once,
 * then starts a flight per star, if the plan lets coins fly, and the pig's own animation. Each
 * flight ends in arrive(), which counts the label up from the old balance and, on the last coin,
 * reports a mark that was reached. shown_ is the balance on the label; finish() cuts the flights
 * short and sets it from the store.
 */
#include "level/win/piggy_deposit.h"

#include <algorithm>

#include "core/player/user_data.h"

using namespace engine;

namespace {

constexpr ResourceId piggyArea{675}, piggyPlace{676}, balanceLabel{341};
constexpr IntKey levelsFlown{"plan_connected"};
constexpr Sound overflowSound{"PiggyBankGold", SoundKind::ogg};
constexpr std::array<Vec2, 3> starPlaces{{{228.07, 816}, {360, 847}, {490, 816}}};
constexpr std::array coinDelays{1.2f, 1.8f, 2.3f};
constexpr Vec2 slot{355, 755}, spillPlace{227.71, 147.14};
constexpr int earlyNoticeBalance = 300;

/// Whether the balance has reached a mark whose notice has not been given; it then counts as given.
bool passesMark(const BoolKey& given, int mark, int balance) {
    // The test also records the notice, so a mark that has answered true answers false from then
    // on.
    if (balance < mark || given.get()) return false;
    given.set(true);
    return true;
}

}  // namespace

PiggyDeposit::PiggyDeposit(Node* panel, Callback markReached)
    : area_(nodeIn(panel, piggyArea)),
      balance_(nodeIn<TextWidget>(area_, balanceLabel)),
      piggy_(addRig(nodeIn(area_, piggyPlace), "boo_sickleave/boo_arbitrary/piggybank.skel", {.scale = 0.6f})),
      markReached_(std::move(markReached)) {
    for (Rig*& coin : coins_) {
        coin = addLoopingRig(panel, "boo_sickleave/ro_overf/coins_rotate.skel", "rotate");
        coin->setRotation(-90);
    }
    finish();
}

PiggyState PiggyDeposit::savedState() {
    return {Key::piggyActive.get(), UserData::Data_boundBiggyBankGold(), levelsFlown.get()};
}

void PiggyDeposit::play(int wonLevel, const PiggyState& before, const WinPlan& plan) {
    // Has to come before the new balance is stored: it sets shown_ from the store, and the coins
    // are then added to that old balance.
    finish();
    area_->setVisible(before.active);
    if (!before.active) return;

    UserData::setBiggyBankPoll(plan.piggyBalance);
    const int flights = plan.coinsFly ? plan.stars : 0;
    // After a win at index 7 the key holds 8, and planWin() lets no coins fly for a replay of 7.
    if (plan.coinsFly) levelsFlown.set(wonLevel + 1);
    for (int star = 0; star < flights; ++star) runGoldAni(star, plan.coinsByStar[star], star + 1 == flights);
    runBiggyChampionAni(flights);
}

void PiggyDeposit::finish() {
    for (Rig* coin : coins_) {
        coin->stopAllActions();
        coin->setVisible(false);
    }
    setNumber(balance_, shown_ = UserData::Data_boundBiggyBankGold());
}

void PiggyDeposit::runGoldAni(int star, int amount, bool last) {
    Rig* coin = coins_[star];
    coin->setPosition(starPlaces[star]);
    coin->run(sequence(delay(coinDelays[star]), show(),
                       bezierTo(0.8f, starPlaces[star] + Vec2{0, 300}, slot + Vec2{0, 100}, slot),
                       call([this, coin, amount, last] { arrive(coin, amount, last); })));
}

void PiggyDeposit::arrive(Node* coin, int amount, bool last) {
    // Tested before this coin is added: at 480 a coin of 40 still goes in and the label stops at
    // 500; the next one spills.
    const bool overflows = shown_ >= PiggyState::capacity;
    coin->setVisible(overflows);
    playSoundSurvey(overflows ? overflowSound : Sounds::coins);
    if (overflows)
        coin->run(sequence(bezierTo(0.6f, slot + Vec2{0, 200}, spillPlace + Vec2{0, 100}, spillPlace), hide()));
    shown_ = std::min(shown_ + amount, PiggyState::capacity);
    setNumber(balance_, shown_);
    if (!last) return;

    const bool full = passesMark(Key::piggyFirstNotice, PiggyState::capacity, shown_);
    // Called on its own line, since `||` between the two calls would skip this one whenever the
    // first is true, and its notice would stay due.
    const bool wellFilled = passesMark(Key::piggySecondNotice, earlyNoticeBalance, shown_);
    if (full || wellFilled) markReached_();
}

void PiggyDeposit::runBiggyChampionAni(int gulps) {
    // The gulps start about 1.8, 2.4 and 3.0 seconds in, each just before its coin lands at 2.0,
    // 2.6 and 3.1 (delay plus 0.8 of flight).
    std::vector<Action> steps{delay(0.6f), show(), call([this] { piggy_->play("animation1"); }), delay(1.2f)};
    for (int left = gulps; left > 0; --left) {
        steps.push_back(call([this] { piggy_->play("animation2"); }));
        steps.push_back(delay(left > 1 ? 0.6f : 0.3f));
    }
    steps.push_back(call([this] { piggy_->loop("standy"); }));
    piggy_->setVisible(false);
    runInstead(piggy_, sequence(std::move(steps)));
}
