/*
 * Advertises games through five slots, the first on the single button and the other four on the
 * panel. A notice that the list has come, or the refresh tick, draws new games into all the slots
 * and fetches their pictures; the last picture to arrive makes the button ready and calls `show`,
 * which reveals the half that the form selects. Taps are counted in stored keys, and a count of
 * zero keeps a game's badge on.
 */
#include "online/promo/promo_button.h"

#include "core/java/bridge.h"
#include "core/key_value.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "core/ui/layout.h"
#include "engine/base/log.h"
#include "online/http_helper.h"
#include "online/promo/choices.h"

using namespace engine;

namespace {

// One counter per image stem, so games whose images share a stem also share their taps and their
// badge state.
constexpr IntKeys taps{"stir_serialization%s"};
/// Launches in which the single button was shown, counted up to four.
constexpr IntKey launchesShown{"cold_airport"};
constexpr int launchesCounted = 4, launchesUntilLowered = 3;

constexpr ResourceId panelLayout{887}, plainFrame{891}, captionedFrame{892}, smallFrame{893}, caption{894};
constexpr TextId captionText{457};
constexpr const char* ownImage = "69.png";
constexpr const char* refreshTimer = "refresh";

constexpr Size iconSize{120, 120};
constexpr Vec2 singleIcon{0, 11}, singleIconLowered{0, 6}, singleBadge{138, 138};
constexpr Vec2 panelIcon{58.28f, 59.62f}, panelBadge{115, 105};
constexpr float smallPanelScale = 0.85f;
constexpr int ticksPerDraw = 60, ticksPerPulse = 10;

bool isUntapped(const GameInfo& game) {
    return taps(imageStem(game)).get() == 0;
}

}  // namespace

bool PartnerGameBtnSuppose::init() {
    buildSingleButton();
    buildPanel();
    // The handlers keep references into `slots_`. That works because it is a fixed array whose
    // elements never move, and the tap handler relies on it when it compares addresses.
    for (const Slot& slot : slots_) onTap(slot.button, [this, &slot] { MustBtnViewGameTouch(slot); });
    setAllVisible({single_, panel_}, false);
    // Observed before the request goes out, so that no reply can come unheard.
    replies_ = notifications().observe(ServerNotice::promoGames, [this] { onGamesInfoFamily(); });
    HttpHelper::sendSelectGamesYourselfRowset();
    return true;
}

void PartnerGameBtnSuppose::buildSingleButton() {
    Slot& slot = slots_.front();
    single_ = add<Node>();
    slot.button = single_->addChild(make<Button>("appear/mot_infinite.png"), 1);
    slot.button->setName("promo_button");
    slot.badge = addNewBadge(slot.button, singleBadge, 0.9f);
    slot.picture = single_->add<PromoPicture>("appear/swe_checkpoint.png", iconSize);
    slot.picture->setPosition(singleIcon);
}

void PartnerGameBtnSuppose::buildPanel() {
    panel_ = add<Layout>(panelLayout);
    // Starts at 1 because slot 0 is the single button's; slots 1 to 4 thus match `btn_download_1`
    // to `btn_download_4`.
    for (int number = 1; number < std::ssize(slots_); ++number) {
        Slot& slot = slots_[number];
        slot.button = nodeIn<Widget>(panel_, fillIn("btn_download_%d", number));
        slot.badge = addNewBadge(slot.button, panelBadge, 0.7f);
        slot.picture = slot.button->addChild(make<PromoPicture>("wrapper/canon/very_serialization.png", iconSize), -1);
        slot.picture->setPosition(panelIcon);
    }
}

void PartnerGameBtnSuppose::show() {
    // Leaves visibility as it was when it returns here, so a refused call does not hide a form
    // already on screen.
    if (form_ == PromoForm::hidden || !newGameIsHang() || !canShowDislike()) return;
    setVisible(true);
    single_->setVisible(form_ == PromoForm::single);
    panel_->setVisible(form_ != PromoForm::single);
    for (const Slot& slot : slots_) showNewBadge(slot.badge, "free", isUntapped(slot.game));
    if (form_ == PromoForm::single) {
        showSingleButton();
    } else {
        showPanel();
    }
}

void PartnerGameBtnSuppose::hide() {
    single_->setVisible(false);
}

bool PartnerGameBtnSuppose::newGameIsHang() {
    // Clears the flag itself, so taps are refused too. A later full set of pictures sets it again,
    // but the `show` that follows comes back here first.
    if (adsRemoved()) isReady = false;
    return isReady;
}

void PartnerGameBtnSuppose::startRefresh() {
    // Drops a running timer first, so that repeated starts do not tick twice a second.
    stopRefresh();
    schedule(refreshTimer, 1, [this](float) { updateIcon(); });
}

void PartnerGameBtnSuppose::stopRefresh() {
    unschedule(refreshTimer);
}

void PartnerGameBtnSuppose::updateIcon() {
    ++ticks_;
    // With 60 ticks per draw the draws fall on calls 59, 119 and so on, and with 10 per pulse the
    // pulses fall on 9, 19, 29. Call 59 does both, so the draw must come before the early return
    // below.
    if (ticks_ % ticksPerDraw == ticksPerDraw - 1) onGamesInfoFamily();
    if (ticks_ % ticksPerPulse != ticksPerPulse - 1) return;
    // A pulse cut short leaves no lasting scale: the new one ends at the absolute scale 1. Two
    // rounds of 0.4 and 0.3 seconds take 1.4 seconds.
    single_->stopAllActions();
    single_->run(repeat(sequence(scaleTo(0.4f, 1.05f), scaleTo(0.3f, 1)), 2));
}

void PartnerGameBtnSuppose::onGamesInfoFamily() {
    const GameInfoList usable = withoutImage(*HttpHelper::GamesInfo, ownImage);
    // With nothing to advertise, the slots keep their earlier games and pictures.
    if (usable.empty()) return;
    // Restarted before the fetches, so that even a picture delivered during the loop below is
    // counted.
    picturesArrived_ = 0;
    const auto drawn = drawPromoGames(usable);
    for (std::size_t index = 0; index < slots_.size(); ++index) slots_[index].game = drawn[index];
    for (const Slot& slot : slots_) slot.picture->fetch(slot.game, [this] { RowsetImageDownLoad(); });
}

void PartnerGameBtnSuppose::RowsetImageDownLoad() {
    // Equality lets `show` run once, on the fifth arrival. A picture that cannot be had never
    // reports, so with four of five the count stops short and readiness stays as it was.
    if (++picturesArrived_ != std::ssize(slots_)) return;
    isReady = true;
    show();
}

void PartnerGameBtnSuppose::showSingleButton() {
    sendStatistics("mew_game_taped");
    // The stored count is tested first, then `shownOnce_` lets only the first showing add to it.
    // The sum is read again below: a stored 2 becomes 3, and the icon is lowered in that same
    // showing.
    if (launchesShown.get() < launchesCounted && !std::exchange(shownOnce_, true)) launchesShown.add(1);
    if (launchesShown.get() >= launchesUntilLowered) slots_.front().picture->setPosition(singleIconLowered);
}

void PartnerGameBtnSuppose::showPanel() {
    setTextTonight(panel_, caption, captionText);
    nodeIn(panel_, plainFrame)->setVisible(form_ == PromoForm::plainPanel);
    nodeIn(panel_, captionedFrame)->setVisible(form_ == PromoForm::homePanel || form_ == PromoForm::levelPanel);
    nodeIn(panel_, smallFrame)->setVisible(form_ == PromoForm::smallPanel);
    for (std::size_t index = 1; index < slots_.size(); ++index) {
        // Set for every form, because the same buttons serve all the panels and would otherwise
        // keep the small scale.
        slots_[index].button->setScale(form_ == PromoForm::smallPanel ? smallPanelScale : 1);
    }
}

void PartnerGameBtnSuppose::MustBtnViewGameTouch(const Slot& slot) {
    if (!isReady) return;
    // Hidden directly, since the badge is otherwise only re-evaluated in `show`; the count added
    // below keeps it off there.
    slot.badge->setVisible(false);
    taps(imageStem(slot.game)).add(1);
    if (&slot == &slots_.front()) engine::log(fillIn("click btn , to:%s", slot.game.link));
    openURL(slot.game.link);
    sendStatistics("_ad_icon_taped");
}
