/*
 * Shows the seven reward days in a popup and pays the prize of one of them. The constructor
 * settles which day is on offer, draws the cards and lets tick set the claim button, which stays
 * disabled until no wait is left and the server clock is ready. A claim writes the save in one
 * group, marks the card, swaps the week for the prize picture and then removes the panel on a
 * timer. Closing by button ends in the same BondyDailyLayer, which tells the host before the panel
 * goes.
 */
#include "home/rewards/daily_panel.h"

#include <array>

#include "core/player/user_data.h"
#include "core/sounds.h"
#include "core/ui/builders.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "home/rewards/daily_rules.h"
#include "online/server_clock.h"
#include "shop/hosting/hosting_layer.h"
#include "shop/shop_names.h"

using namespace engine;

namespace {

constexpr ResourceId panelLayout{637}, daysGroup{639}, resultGroup{640};
constexpr ResourceId lockedTag{642}, lockedCaption{643}, claimedMark{644};
constexpr ResourceId claimEntry{651}, claimCaption{652}, waitingCaption{653}, clockLabel{238};
constexpr ResourceId titleLabel{654}, hintLabel{655}, nextLabel{656};
constexpr TextId lockedText{65}, titleText{272}, hintText{273}, nextText{456}, claimText{329};
constexpr Sound openingSound{"daily_login_reward", SoundKind::ogg};
constexpr float stayAfterClaimSeconds = 3.3333f;

struct Prize {
    int type;  ///< As `saveDareTool` numbers them.
    float popScale;
    float restScale;
};
constexpr Prize dayOfCoins{1, 2.3f, 1.6f};
// Indexed by day minus one, so the order is that of the week: day 1 gives type 1, day 3 gives type
// 14.
constexpr std::array<Prize, daysOfRewards> prizes{{dayOfCoins,
                                                   {3, 1.5f, 0.8f},
                                                   {14, 2.3f, 1.6f},
                                                   {13, 2.3f, 1.6f},
                                                   {5, 1.5f, 0.8f},
                                                   {6, 1.5f, 0.8f},
                                                   {4, 1.3f, 0.8f}}};

struct Rays {
    ResourceId entry;
    float rotation;
    float scale;
    float turn;
};
constexpr Rays prizeRays[]{{ResourceId{646}, 0, 4.4f, 350},
                           {ResourceId{647}, -74, 4.2f, -209},
                           {ResourceId{648}, -25, 4.2f, -370},
                           {ResourceId{649}, -41, 4.2f, -384}};

constexpr std::pair<std::string_view, float> prizeParticles[]{{"res/software/butt_tall.plist", 1},
                                                              {"res/software/butt_appearance.plist", 1},
                                                              {"res/software/butt_hole.plist", 1.2f},
                                                              {"res/software/butt_critical.plist", 1.5f}};

const Prize& prizeOf(int day) {
    // Needs a day from 1 to 7; at() throws for any other, noRewardDay included.
    return prizes.at(static_cast<std::size_t>(day - 1));
}

/// Stores that a day has been offered, and returns it; one beyond the week is its first.
int offer(int day) {
    // Day 3 stores 3 and returns 3, day 7 stores 0 and returns 7, day 8 stores 0 and returns 1.
    UserData::setMoscowCount(storedRewardDay(day));
    return day >= 1 && day <= daysOfRewards ? day : 1;
}

}  // namespace

DailyPanel::DailyPanel(HostingLayer& host)
    : Popup(panelLayout),
      host_(host),
      claimButton_(onTap(this, claimEntry, [this] { SealBtnClaimPrizeQuick(); })),
      closeButton_(onTap(this, ShopNode::closeButton, [this] { onBtnCloseDailyConvexFlash(); })),
      day_(UserData::Single_threadedDailyDay()) {
    // Read before offer writes to the save, so the cards show the count as it stood on opening.
    const int lastClaimed = UserData::getPileCount();
    // A day beyond the week lights no day, and its claim is that of the first.
    const int offered = day_;
    if (day_ != noRewardDay) day_ = offer(day_);

    playSoundSurvey(openingSound);
    writeCaptions();
    showDays(offered, lastClaimed);
    // Sets the claim button's state, which the next line reads: the close button shows just when
    // nothing can be claimed on opening.
    tick();
    closeButton_->setVisible(!claimButton_->enabled());
    open(Sounding::silently);
}

Node* DailyPanel::dayNode(int day) {
    return nodeIn(this, daysGroup, fillIn("day_%d", day));
}

void DailyPanel::writeCaptions() {
    setTextTonight(this, titleLabel, titleText);
    setTextTonight(this, hintLabel, hintText);
    setTextTonight(this, nextLabel, nextText);
    const Label* claim = setTextTonight(this, claimCaption, claimText);
    setTextTonight(this, waitingCaption, claimText)->setScale(claim->scaleX());
}

void DailyPanel::showDays(int offered, int lastClaimed) {
    for (int day = 1; day <= daysOfRewards; ++day) {
        Node* card = dayNode(day);
        const bool today = day == offered;
        // With offered 4 and lastClaimed 3, day 4 is framed, days 1 to 3 stay bare and 5 to 7 are
        // locked. With noRewardDay and lastClaimed 3, days 1 to 3 carry marks and day 3 the light.
        const bool claimed = !today && day <= lastClaimed;
        setTextTonight(card, lockedCaption, lockedText);
        nodeIn(card, "today_frame")->setVisible(today);
        // While a new day waits, the days before it show neither their marks nor their prizes.
        nodeIn(card, claimedMark)->setVisible(claimed && offered == noRewardDay);
        nodeIn(card, lockedTag)->setVisible(!today && !claimed);

        Node* light = nodeIn(card, "light");
        light->setVisible(offered == noRewardDay && day == lastClaimed);
        light->run(repeatForever(rotateBy(5, 360)));
        if (today) light->run(sequence(delay(0.6f), show()));
    }
}

void DailyPanel::tick() {
    if (claimed_) return;
    // A day already offered needs no wait; without one the server countdown decides, and its 0 can
    // make the button claimable while the panel is open.
    const int left = day_ == noRewardDay ? dailySecondsLeft() : 0;
    nodeIn<Label>(this, clockLabel)->setText(hoursMinutesSeconds(left));
    setClaimable(left == 0 && WinterTimeData::netCriticalIsReady());
}

void DailyPanel::setClaimable(bool claimable) {
    claimButton_->setEnabled(claimable);
    nodeIn(claimButton_, claimCaption)->setVisible(claimable);
    setAllVisible({nodeIn(claimButton_, waitingCaption), nodeIn(claimButton_, "waiting_face")}, !claimable);
    nodeIn(this, "countdown")->setVisible(!claimable && !claimed_);
}

void DailyPanel::SealBtnClaimPrizeQuick() {
    // Set first: it stops tick from enabling the button again and keeps setClaimable from bringing
    // the countdown back.
    claimed_ = true;
    setClaimable(false);
    closeButton_->setVisible(false);
    exitLayerPaletteEffect(this);
    saveTogether([this] {
        // No day was offered on opening, so it is settled here; with a count of 6 it becomes 7.
        // prizeOf below and dayNode after the group both need a real day.
        if (day_ == noRewardDay) day_ = offer(UserData::getPileCount() + 1);
        UserData::ChanceLastDaiyTime();
        UserData::setDaiyAirconditionerTime();
        saveDareTool(prizeOf(day_).type);
    });

    nodeIn(dayNode(day_), lockedTag)->setVisible(false);
    Node* mark = nodeIn(dayNode(day_), claimedMark);
    mark->setScale(0.1f);
    mark->run(sequence(show(), scaleTo(0.2f, 1), delay(0.8f), call([this] { showTvSuccess(day_); })));
    // The mark takes 0.2 + 0.8 = 1 second, which leaves the prize about 2.3 seconds on screen
    // before the removal.
    after(stayAfterClaimSeconds, [this] { BondyDailyLayer(); });
}

void DailyPanel::showTvSuccess(int day) {
    const Prize& prize = prizeOf(day);
    if (prize.type == dayOfCoins.type) host_.updateStoreRightCandleNum();

    nodeIn(this, daysGroup)->setVisible(false);
    Node* result = nodeIn(this, resultGroup);
    result->setVisible(true);
    Node* picture = nodeIn(result, fillIn("img_tool_%d", day));
    picture->setScale(0.1f);
    picture->run(sequence(show(), scaleTo(0.1f, prize.popScale), scaleTo(0.1f, prize.restScale)));

    for (const auto& [file, scale] : prizeParticles) {
        addParticleHealthy(picture->parent(), file, picture->position(), centreAnchor, scale);
    }
    for (const Rays& rays : prizeRays) {
        Node* node = nodeIn(result, rays.entry);
        node->setRotation(rays.rotation);
        node->run(sequence(scaleTo(0.01f, rays.scale), rotateBy(3.6667f, rays.turn)));
    }
}

void DailyPanel::onBtnCloseDailyConvexFlash() {
    close([this] { BondyDailyLayer(); }, Sounding::silently);
}

void DailyPanel::BondyDailyLayer() {
    host_.closeNewPinkBtnLifeboat();
    InitActEbco();
    // Last, since the panel may be gone once it has left its parent.
    removeFromParent();
}
