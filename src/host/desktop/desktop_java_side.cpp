/*
 * Answers the game's messages to the phone side with desktop means. pavexSendMessage only logs and
 * queues a code; update works through the queue, so dialogs open there and not in the middle of
 * the game's own call. Results go back through JavaReports: a video is reported when its countdown
 * runs out, a purchase when the player accepts the question. Statistics, events and the level
 * number go to the log, which is written only when verbose.
 */
#include "host/desktop/desktop_java_side.h"

#include <iostream>
#include <optional>
#include <utility>

#include "core/format.h"
#include "core/java/java_reports.h"
#include "core/java/messages.h"
#include "core/store_items.h"
#include "engine/scene/stage.h"

namespace {

constexpr double videoSeconds = 1;

/// Consecutive purchase messages, and the store items that they buy.
struct Products {
    JavaMessage firstMessage;
    int firstItem;
    // Without a last item of its own, a row stands for one message and one item.
    int lastItem = firstItem;
};

constexpr Products catalogue[] = {
    {JavaMessage::buyCoinPack, StoreItem::firstCoinPack, StoreItem::lastCoinPack},
    {JavaMessage::buyBundle, StoreItem::firstBundle},
    {JavaMessage::buyFirstPurchase, StoreItem::firstPurchase},
    {JavaMessage::buyPiggyBank, StoreItem::piggyBank},
    {JavaMessage::buyHolidayGift, StoreItem::holidayGift},
    {JavaMessage::buyGiftPack, StoreItem::giftPack},
    {JavaMessage::buyExtraCoins, StoreItem::firstExtraCoins, StoreItem::lastExtraCoins},
    {JavaMessage::buyRemoveAds, StoreItem::removeAds},
    {JavaMessage::buySweetGift, StoreItem::sweetGift},
    {JavaMessage::buyTimedPack, StoreItem::firstTimedPack, StoreItem::lastTimedPack},
};

std::optional<int> itemBoughtBy(int code) {
    for (const Products& products : catalogue) {
        // The distance from the first message is also the distance from the first item: two codes
        // after buyCoinPack gives firstCoinPack + 2, provided that is not past lastCoinPack. A
        // code before the first message falls below firstItem, and the row is passed over.
        const int item = products.firstItem + code - static_cast<int>(products.firstMessage);
        if (item >= products.firstItem && item <= products.lastItem) return item;
    }
    return std::nullopt;
}

}  // namespace

DesktopJavaSide::DesktopJavaSide(DesktopOptions options) : options_(std::move(options)) {
    JavaReports::sendVideoStatus(1);
}

void DesktopJavaSide::update(double seconds) {
    // The test for a running video keeps it to one report per countdown. The countdown comes
    // before the queue, so a video asked for in this call starts with its full second.
    if (videoLeft_ > 0 && (videoLeft_ -= seconds) <= 0) JavaReports::sendVideoWatched();
    // The queue is emptied before the answers, because a dialog can run further frames: a message
    // sent meanwhile waits for the next update instead of changing the list under the loop.
    for (const int code : std::exchange(unanswered_, {})) answer(code);
}

void DesktopJavaSide::pavexSendMessage(int code) {
    log(fillIn("message %d", code));
    unanswered_.push_back(code);
}

int DesktopJavaSide::pavexGetValue(int code) {
    return static_cast<JavaQuery>(code) == JavaQuery::tallScreen && options_.tall ? 1 : 0;
}

void DesktopJavaSide::sendStatistics(const std::string& name) {
    log("event " + name);
}

void DesktopJavaSide::onEvent(const std::string& name, const std::string& value) {
    log("event " + name + " " + value);
}

void DesktopJavaSide::openUrl(const std::string& url) {
    if (!options_.browse(url)) log("a link was not opened");
}

void DesktopJavaSide::setCurrentLevel(int level) {
    log(fillIn("level %d", level));
}

void DesktopJavaSide::answer(int code) {
    switch (static_cast<JavaMessage>(code)) {
        // A second request during a video starts the countdown over, and one report follows for
        // both.
        case JavaMessage::rewardedVideo: videoLeft_ = videoSeconds; break;
        case JavaMessage::quit: engine::stage().quit(); break;
        case JavaMessage::share:
        case JavaMessage::moreGames:
        case JavaMessage::rate: options_.notify("This needs a phone's app store. Thank you for playing!"); break;
        default:
            if (const auto item = itemBoughtBy(code)) offerPurchase(*item);
    }
}

void DesktopJavaSide::offerPurchase(int storeItem) const {
    if (options_.ask("On the desktop no money is taken: this purchase is free.", "Take it", "Cancel")) {
        JavaReports::notifyItemBought(storeItem);
    }
}

void DesktopJavaSide::log(const std::string& line) const {
    if (options_.verbose) std::clog << line << '\n';
}
