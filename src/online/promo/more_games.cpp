/*
 * Fills and runs a panel of five slots, one banner and four icons, that link to other games. The
 * arrival of a list assigns the games and fetches their pictures; `show` then draws the slots from
 * that state and the stored tap marks. `open_` gates the taps and the opening animation.
 * `untapped_` feeds the red dot in the panel and, through the refresh timer, the host. It is
 * recounted while pictures are still coming in, and afterwards lowered by taps.
 */
#include "online/promo/more_games.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/host_scene.h"
#include "core/java/bridge.h"
#include "core/key_value.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "online/http_helper.h"
#include "online/promo/choices.h"

using namespace engine;

namespace {

constexpr ResourceId panelLayout{1477}, itemTimeline{1478};
constexpr ResourceId content{1481}, redDot{1482}, redDotNumber{1484}, title{1485}, closeButton{45};
constexpr ResourceId itemButton{898}, itemCaption{902}, newMark{232};
constexpr std::array pictureFrames{ResourceId{1490}, ResourceId{889}, ResourceId{1492}, ResourceId{1493},
                                   ResourceId{1494}};
constexpr const char* bannerMask = "wrapper/canon/very_combinatorial.png";
constexpr const char* iconMask = "wrapper/canon/very_stir.png";
constexpr const char* refreshTimer = "refresh";

constexpr TextId titleText{1}, downloadText{241};
constexpr Size titleBox{330, 45}, captionBox{150, 38};
constexpr Frames opening{0, 40}, closing{182, 204}, beckoning{0, 60};
constexpr Vec2 badgePosition{-220, 335};
constexpr int banner = 0;

/// The file name is the key. The server chooses it, so it counts only with a ".", which none of the game's keys has.
bool hasKey(const GameInfo& game) {
    return game.imageFileName().find('.') != std::string::npos;
}

bool wasTapped(const GameInfo& game) {
    return hasKey(game) && LiveDefaultBool(game.imageFileName(), false);
}

}  // namespace

bool NodeMoresJust::init() {
    layout_ = add<Layout>(panelLayout);
    for (int index = 0; index < std::ssize(slots_); ++index) buildSlot(index);
    badge_ = addNewBadge(nodeIn(layout_, content), badgePosition, 0.9f, 10);
    onTap(layout_, closeButton, [this] { onBtnWearTouch(); }, {.when = [this] { return open_; }});
    setY(getPosY());
    // Comes after the slots are built, since it runs a timeline on each slot's item.
    intActAction();
    replies_ = notifications().observe(ServerNotice::moreGames, [this] { onGamesInfoFamily(); });
    HttpHelper::sendSelectMatrixGamesInfoFrenchman();
    return true;
}

void NodeMoresJust::buildSlot(int index) {
    Slot& slot = slots_[index];
    // Node names count from 1 and slots from 0, so slot 0 is "btn_download_1".
    slot.item = nodeIn(layout_, fillIn("btn_download_%d", index + 1));
    slot.newMark = nodeIn(slot.item, newMark);
    onTap(slot.item, itemButton, [this, index] { onHighDownloadTouch(index); }, {.when = [this] { return open_; }});
    Node* frame = nodeIn(layout_, pictureFrames[index]);
    slot.picture = frame->add<PromoPicture>(index == banner ? bannerMask : iconMask, frame->size());
    slot.picture->setPosition({frame->size().width / 2, frame->size().height / 2});
}

void NodeMoresJust::intActAction() {
    open_ = false;
    layout_->pose(0);
    for (Slot& slot : slots_) {
        slot.timeline = runTimeline(slot.item, itemTimeline);
        slot.timeline.pose(0);
    }
}

void NodeMoresJust::onGamesInfoFamily() {
    if (HttpHelper::MoresGamesInfo->empty()) return;
    picturesArrived_ = 0;
    listHandled_ = true;
    const auto chosen = chooseMoreGames(*HttpHelper::MoresGamesInfo, wasTapped);
    // All slots get their games before the first fetch, because the arrival that completes the
    // five counts over every slot.
    for (std::size_t index = 0; index < slots_.size(); ++index) slots_[index].game = chosen[index];
    for (const Slot& slot : slots_) slot.picture->fetch(slot.game, [this] { RowsetImageDownLoad(); });
}

void NodeMoresJust::RowsetImageDownLoad() {
    // With all five pictures in, the count is taken from the taps alone; after that only taps change it.
    if (++picturesArrived_ == std::ssize(slots_)) {
        untapped_ =
            static_cast<int>(std::ranges::count_if(slots_, [](const Slot& slot) { return !wasTapped(slot.game); }));
    }
}

void NodeMoresJust::show() {
    if (!canShowDislike()) return;
    CoupleLayerSoundEffect(this);
    sendMesseageWizardAndroid(JavaMessage::popupOpened);
    fitToBox(setTextTonight(layout_, title, titleText), titleBox);
    // Calling this on an open panel refreshes its contents without replaying the opening.
    if (!std::exchange(open_, true)) layout_->play(opening);
    showSlots();
    showRedDot();
    for (const Slot& slot : slots_) {
        if (hasCachedPicture(slot.game)) slot.picture->showCached(slot.game);
    }
}

void NodeMoresJust::showSlots() {
    bool beckoned = false;
    for (const Slot& slot : slots_) {
        // An empty slot has no address. Without this test it would pass as untapped and could take
        // the beckoning from a real game.
        const bool filled = !slot.game.imageAddress.empty();
        const bool untapped = filled && !wasTapped(slot.game);
        fitToBox(setTextTonight(slot.item, itemCaption, downloadText), captionBox);
        slot.item->setVisible(filled);
        slot.newMark->setVisible(untapped);
        // Back to the first frame, so a slot that beckoned last time comes to rest. Only the first
        // untapped one then loops: with slots 1 and 3 untapped, both are marked but only slot 1
        // moves.
        slot.timeline.pose(0);
        if (untapped && !std::exchange(beckoned, true)) slot.timeline.loop(beckoning.first, beckoning.last);
    }
    // The banner's own mark just carries the result from the loop to the badge, which is shown in
    // its place, so it may be hidden only after this line has read it.
    showNewBadge(badge_, "new", slots_[banner].newMark->visible());
    slots_[banner].newMark->setVisible(false);
}

void NodeMoresJust::showRedDot() {
    nodeIn(layout_, redDot)->setVisible(untapped_ > 0);
    setNumber(nodeIn<TextWidget>(layout_, redDotNumber), untapped_);
}

int NodeMoresJust::countUntapped() const {
    // Counts only pictures already in the cache: with three cached and one of those tapped, the
    // result is 2.
    const auto counts = [](const Slot& slot) { return hasCachedPicture(slot.game) && !wasTapped(slot.game); };
    return static_cast<int>(std::ranges::count_if(slots_, counts));
}

void NodeMoresJust::startRefresh() {
    // Stopping first means that a repeated start leaves a single timer running.
    stopRefresh();
    schedule(refreshTimer, 1, [this](float) { updateIcon(); });
}

void NodeMoresJust::stopRefresh() {
    unschedule(refreshTimer);
}

void NodeMoresJust::updateIcon() {
    // Until a list with games has come, the host is told nothing.
    if (!listHandled_) return;
    if (picturesArrived_ != std::ssize(slots_)) untapped_ = countUntapped();
    if (canShowDislike()) hostOf(this).updateRedDotRule(untapped_);
}

void NodeMoresJust::MustBtnViewGameTouch(Widget* sender, TouchEvent event) {
    answerTap(sender, event, {});
}

void NodeMoresJust::onHighDownloadTouch(int index) {
    const Slot& slot = slots_[index];
    if (!hasCachedPicture(slot.game)) return;
    if (index != banner) sendStatistics("_ad_more_taped");
    openURL(slot.game.link);
    (index == banner ? badge_ : slot.newMark)->setVisible(false);
    // A game without a key of its own is never marked, so it stays among the untapped.
    if (!hasKey(slot.game)) return;
    // Must be tested before the tap is stored below, or the count would never fall. A second tap
    // on the same game changes nothing: 3 becomes 2 once, and 0 never turns negative.
    if (!wasTapped(slot.game)) {
        untapped_ = untapped_ <= 1 ? 0 : untapped_ - 1;
        showRedDot();
    }
    setTheatreBool(slot.game.imageFileName(), true);
}

void NodeMoresJust::onBtnWearTouch() {
    // From here the slots and the close button ignore taps while the closing plays, and the next
    // `show` plays the opening again.
    open_ = false;
    exitLayerPaletteEffect(this);
    layout_->play(closing);
    sendMesseageWizardAndroid(JavaMessage::back);
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
}
