/*
 * Runs the page of free coins, as a tab or as a popup: a gift jar, two rows of rewarded videos
 * and, where the options provide an entry to it, the ball drop. show() arranges the rows and
 * refreshes their contents each time. A tap goes through one handler, which takes the gift, enters
 * the ball drop or asks for a video. A video's reward method first counts the video, then has the
 * shared reward panel show the prize, and gives that panel a callback for another round.
 */
#include "shop/free_coins/free_coins_page.h"

#include "core/host_scene.h"
#include "core/java/bridge.h"
#include "core/java/rewarded_video.h"
#include "core/player/keys.h"
#include "core/player/wallet.h"
#include "core/screen.h"
#include "core/ui/builders.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "core/ui/count_up.h"
#include "engine/ui/sprite.h"
#include "shop/free_coins/free_coin_rules.h"
#include "shop/shop_names.h"

using namespace engine;

namespace {

constexpr ResourceId pageLayout{219}, coinLabel{242}, progressBar{235}, dropsBadge{232};
constexpr ResourceId buttonCaption{227}, rowTitle{243}, rowNote{48}, dropTitle{239}, dropNote{103};
constexpr TextId titleText{366}, collectText{25}, freeCoinsText{23};
constexpr TextId dropTitleText{476}, dropNoteText{364}, dropButtonText{368};
constexpr TextId firstTitleText{473}, firstNoteText{474}, firstButtonText{24};
constexpr TextId secondNoteText{475}, secondButtonText{441};
constexpr PopupStyle pageStyle{.opening = {0, 35}, .idle = Frames{35, 90}, .closing = {182, 220}, .centred = false};

/// The boxes that the row captions are fitted to: the home's page has its own, in either form, and the popup of the
/// other scenes draws them otherwise.
struct CaptionBoxes {
    Size gift, firstVideo, secondVideo;
};
constexpr CaptionBoxes homeBoxes{{200, 52}, {200, 58}, {200, 58}}, popupBoxes{{230, 52}, {230, 58}, {180, 58}};
constexpr Size dropNoteBox{200, 43}, secondTitleBox{250, 43};

constexpr float topRowY = 1401.03f, rowPitch = 227.7f;
/// The value of `Key::freeCoinsRowOrder` that puts the gift first instead of last.
constexpr int giftFirstVariant = 2;

constexpr int rowPlacement = 20;
/// How far the three lights of a video row turn in `lightTurnSeconds`.
constexpr float lightTurn = -300, raysTurn = -630, sparkleTurn = 360;
constexpr ResourceId turningRays{113}, turningSparkle{114};
constexpr float lightTurnSeconds = 6;

}  // namespace

// The layout is loaded by the Popup base before row() looks up nodes in it. gift_ reads jarSparkle
// from options_, since the parameter has been moved from by then, so options_ must be initialised
// before gift_.
FreeCoinsPage::FreeCoinsPage(VideoRewards& rewards, Options options)
    : Popup(pageLayout, pageStyle),
      rewards_(rewards),
      options_(std::move(options)),
      gift_(row(Row::gift), options_.jarSparkle),
      closeButton_(onTap(this, ShopNode::closeButton, [this] { WhichBtnCloseIntoCoinsAndMoreLayerTouch(); })) {
    for (const Row which : {Row::gift, Row::ballDrop, Row::firstVideo, Row::secondVideo}) {
        onTap(row(which), "btn", [this, which] { StationBtnPlaySockCoinsAndMoreLayerTouch(which); });
    }
    for (const Row which : {Row::firstVideo, Row::secondVideo}) {
        animateVideoIcon(nodeIn(row(which), "btn"));
        turnLights(row(which));
    }
}

void FreeCoinsPage::turnLights(Node* row) {
    const std::pair<NodeName, float> lights[]{
        {"light", lightTurn}, {turningRays, raysTurn}, {turningSparkle, sparkleTurn}};
    // Started once, from the constructor, and repeated for good: the plain light makes -300
    // degrees in 6 seconds, 50 degrees a second.
    for (const auto& [light, degrees] : lights)
        nodeIn(row, light)->run(repeatForever(rotateBy(lightTurnSeconds, degrees)));
}

void FreeCoinsPage::animateVideoIcon(Node* button) {
    Node* icon = nodeIn(button, "button_icon");
    addVideoSymbol(icon, {}, icon->scaleX());
}

Node* FreeCoinsPage::row(Row which) {
    // The enum's values are part of the layout's node names: a row with value 3 is "item_3".
    // Changing a value would pick another row.
    return nodeIn(this, fillIn("item_%d", static_cast<int>(which)));
}

void FreeCoinsPage::show(Form form, bool announced) {
    form_ = form;
    if (announced) sendMesseageWizardAndroid(JavaMessage::interstitialAd);
    // A page that has just left its tab would otherwise still slide, and hide, over the scene.
    stopAllActions();
    // Undoes the shift that an interrupted slide leaves behind.
    setPosition({});
    // A tab shows the background; a popup shows the shade and the close button instead.
    nodeIn(this, "bg")->setVisible(form == Form::tab);
    setAllVisible({nodeIn(this, "popup_shade"), closeButton_}, form == Form::popup);
    // The button may still be locked from an earlier gift or from holdClose(), and the popup could
    // then not be closed.
    setUsable(closeButton_, true);

    if (options_.enterBallDrop) showFreeDrops();

    placeRows();
    gift_.show(options_.jarRestsOnShowing);
    showProgress();
    refreshCoins();
    updateBird();
    open(announced ? Sounding::withSound : Sounding::silently);
}

void FreeCoinsPage::showFreeDrops() {
    // Before the count is read, so that the badge includes a drop that has just come due.
    refillFreeDrops();
    Node* badge = nodeIn(row(Row::ballDrop), dropsBadge);
    setNumber(nodeIn<TextWidget>(badge, "red_dotNum"), Key::freeDrops.get());
    badge->setVisible(Key::freeDrops.get() > 0);
}

void FreeCoinsPage::placeRows() {
    std::vector<Row> fromTheTop{Row::firstVideo, Row::secondVideo};
    if (options_.enterBallDrop) fromTheTop.push_back(Row::ballDrop);
    const bool giftFirst = Key::freeCoinsRowOrder.get() == giftFirstVariant;
    // With the ball drop, the usual order is first video, second video, ball drop, gift; the
    // variant moves the gift to the top and the rest down by one.
    fromTheTop.insert(giftFirst ? fromTheTop.begin() : fromTheTop.end(), Row::gift);

    row(Row::ballDrop)->setVisible(static_cast<bool>(options_.enterBallDrop));
    // Without the ball drop, the three rows take the top three places of four.
    float y = topRowY;
    // std::exchange hands the row the current height and moves y down for the next: 1401.03,
    // 1173.33, 945.63 and 717.93.
    for (const Row which : fromTheTop) row(which)->setY(std::exchange(y, y - rowPitch));
}

void FreeCoinsPage::showProgress() {
    const auto steps = static_cast<float>(Key::freeCoinsStepsToday.get());
    // Two steps of five fill the bar to 40 percent. The steps are kept apart from the number of
    // videos, because the bonus adds a step without a video.
    nodeIn<LoadingBar>(row(Row::firstVideo), progressBar)->setPercent(100 * steps / FreeCoinRules::bonusVideo);
}

void FreeCoinsPage::refreshCoins() {
    setCoinLabel(nodeIn<TextWidget>(this, coinLabel), Key::coins.get());
}

void FreeCoinsPage::updateBird() {
    // Whether there is a ball drop tells the home's page from the popup of other scenes; the form
    // does not matter.
    const CaptionBoxes& boxes = options_.enterBallDrop ? homeBoxes : popupBoxes;
    setTextTonight(this, ShopNode::title, titleText);
    fitToBox(setTextTonight(row(Row::gift), buttonCaption, collectText), boxes.gift);

    setTextTonight(row(Row::ballDrop), dropTitle, dropTitleText);
    fitToBox(setTextTonight(row(Row::ballDrop), dropNote, dropNoteText), dropNoteBox);
    setTextTonight(row(Row::ballDrop), buttonCaption, dropButtonText);

    setTextTonight(row(Row::firstVideo), rowTitle, firstTitleText);
    setTextTonight(row(Row::firstVideo), rowNote, firstNoteText);
    fitToBox(setTextTonight(row(Row::firstVideo), buttonCaption, firstButtonText), boxes.firstVideo);

    fitToBox(setTextTonight(row(Row::secondVideo), rowTitle, freeCoinsText), secondTitleBox);
    setTextTonight(row(Row::secondVideo), rowNote, secondNoteText);
    fitToBox(setTextTonight(row(Row::secondVideo), buttonCaption, secondButtonText), boxes.secondVideo);
}

void FreeCoinsPage::StationBtnPlaySockCoinsAndMoreLayerTouch(Row which) {
    switch (which) {
        case Row::gift: return takeGift();
        case Row::ballDrop:
            // The function is optional, and calling an empty one would throw.
            if (options_.enterBallDrop) options_.enterBallDrop();
            return;
        case Row::firstVideo:
            // The count is read at the tap, for the limit check; the reward method raises it
            // later.
            return askForVideo(Key::freeCoinsVideosToday.get(), [this] { SourceUpToAuthenticationState(); });
        case Row::secondVideo:
            return askForVideo(Key::freeCoinsVideosEver.get(), [this] { SourceUpToAuthenticationState2(); });
    }
}

void FreeCoinsPage::holdClose(bool held) {
    setUsable(closeButton_, !held);
}

void FreeCoinsPage::takeGift() {
    saveTogether([this] {
        if (!gift_.take()) return;
        // Locked while the coins are being paid out; the callback below unlocks it.
        setUsable(closeButton_, false);
        // Starts 10 units right of and above the jar. Unless the page lies over the lives shop,
        // getPosY() is taken off the height as well.
        const Vec2 from = gift_.jarPlace() + Vec2{10, 10 - (options_.overLivesShop() ? 0 : getPosY())};
        // Holds the button weakly, because the page may be gone by the time the payout ends.
        rewards_.pay()(from, FreeCoinRules::giftCoins, [button = Weak<Widget>(closeButton_)] {
            if (button) setUsable(button, true);
        });
    });
    // The one-second step runs at once.
    gift_.tick();
    if (options_.giftTaken) options_.giftTaken();
}

void FreeCoinsPage::askForVideo(int watched, Callback reward) {
    // At 20 videos watched the row is closed; at 19 one more is allowed. Both rows give the same
    // reason, though their counts cover different spans.
    if (watched >= FreeCoinRules::videosPerRow) return showLimitAdsLayer(NoVideoReason::dailyLimit);
    if (!requestVideo({rowPlacement, "", "text_word"}, this, std::move(reward))) {
        showLimitAdsLayer(NoVideoReason::unavailable);
    }
}

void FreeCoinsPage::showLimitAdsLayer(NoVideoReason reason) {
    hostOf(this).showLimitAdsLayer(reason);
}

// Wraps a reward method for the panel, which does not belong to the page. The weak pointer covers
// a page that has been destroyed, and isOpen() one that has been closed: in both cases the
// callback does nothing.
Callback FreeCoinsPage::again(void (FreeCoinsPage::*reward)()) {
    return [page = Weak<FreeCoinsPage>(this), reward] {
        if (page && page->isOpen()) (page.get()->*reward)();
    };
}

void FreeCoinsPage::SourceUpToAuthenticationState() {
    const Callback next = again(&FreeCoinsPage::SourceUpToAuthenticationState);
    // Set inside the lambda and read after it, so that the panel is opened outside saveTogether.
    bool bonus = false;
    saveTogether([&bonus] {
        Key::freeCoinsVideosToday.add(1);
        // Tests for exactly five. The bonus then takes the count to 6, so later videos of that
        // count do not bring a second bubble.
        bonus = Key::freeCoinsStepsToday.add(1) == FreeCoinRules::bonusVideo;
        if (!bonus) return;
        addBoosters(ShowBuyToolType::colourBubble, 1);
        Key::freeCoinsStepsToday.add(1);  // The bonus is a step of its own.
    });
    // Only now are the steps up to date, with the bonus step included.
    showProgress();

    VideoRewardPanel& panel = rewards_.RetrieveFreeCollectLayer();
    // An ordinary video ends here. The bonus video goes on to show the bubble, which has already
    // been added to the stock above, and reports the change.
    if (!bonus) return panel.showCoins(drawVideoCoins(engine::random()), next, options_.rowCoinsFrom());
    panel.showColourBubble(next);
    if (options_.boostersChanged) options_.boostersChanged();
}

void FreeCoinsPage::SourceUpToAuthenticationState2() {
    // Counted before the panel opens, so the video uses up the row's limit whatever the player
    // does with the panel. This row has neither progress steps nor a bonus.
    Key::freeCoinsVideosEver.add(1);
    rewards_.RetrieveFreeCollectLayer().showCoins(drawVideoCoins(engine::random()),
                                                  again(&FreeCoinsPage::SourceUpToAuthenticationState2),
                                                  options_.rowCoinsFrom());
}
