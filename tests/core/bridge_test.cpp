/*
 * Checks what the game sends to its Java side and who is paid when a video is reported as watched.
 * What was sent is read with takeSent, which also empties the list, so each reading covers only
 * what came since the last one. In the Videos fixture a placement enters paid only when its reward
 * callback runs, so paid shows both who was rewarded and how often.
 */
#include "core/java/bridge.h"

#include "core/java/java_reports.h"
#include "core/java/rewarded_video.h"
#include "core/player/keys.h"
#include "core/ui/popup.h"
#include "support/test_host.h"

namespace {

using namespace testing;

using Bridge = HostTest;

TEST_F(Bridge, RemovedAdsSilenceOnlyTheMessagesThatBringOne) {
    const auto passes = [this](int code) {
        sendMesseageWizardAndroid(static_cast<JavaMessage>(code));
        return !game->takeSent().empty();
    };
    allowAdsAndVideos();
    for (const int code : {3, 9, 20, 22, 31}) EXPECT_TRUE(passes(code)) << code;
    removeAds();
    for (const int code : {3, 9, 20, 22, 31}) EXPECT_FALSE(passes(code)) << code;
    for (const int code : {8, 21, 23, 35, 52}) EXPECT_TRUE(passes(code)) << code;
}

TEST_F(Bridge, AFunnelPointIsSentOncePerInstall) {
    SendIntegrate(2);
    EXPECT_THAT(game->takeSent(), ElementsAre("sendStatistics p2"));
    relaunch();
    SendIntegrate(2);
    EXPECT_THAT(game->takeSent(), IsEmpty());
}

class Videos : public HostTest {
protected:
    Videos() { allowAdsAndVideos(); }

    bool request(int placement, engine::Node* owner) {
        return requestVideo({placement, "label", "tapped"}, owner, [=, this] { paid.push_back(placement); });
    }
    void watch() {
        JavaReports::sendVideoWatched();
        // Lets the game run on, so that the report has been acted on before a test looks at paid.
        game->wait(0.1);
    }

    std::vector<int> paid;
};

TEST_F(Videos, AreOfferedOnlyWhenAvailableAndPastTheFirstLevels) {
    Key::highestLevel.set(5);
    EXPECT_FALSE(request(1, host));
    Key::highestLevel.set(6);
    JavaReports::sendVideoStatus(2);
    EXPECT_FALSE(request(1, host));
    EXPECT_THAT(game->takeSent(), IsEmpty());
}

TEST_F(Videos, TheLatestRequestIsPaidOnceAndAnUnclaimedVideoStaysFlagged) {
    request(1, host);
    game->takeSent();
    request(13, host);
    watch();
    EXPECT_THAT(game->takeSent(), ElementsAre("sendStatistics tapped", "pavexSendMessage 8",
                                              "onEvent request_video_ad label", "sendStatistics video_rewarded_13"));
    // The first report used up the request for 13, so this one finds nobody to pay and the video
    // stays flagged.
    watch();
    EXPECT_THAT(paid, ElementsAre(13));
    EXPECT_TRUE(RoosterVideoWatched());
}

TEST_F(Videos, NeverReachAClosedPopupOrARemovedOwner) {
    auto* popup = host->add<Popup>(ResourceId{361});
    popup->open();
    request(1, popup->layout());
    // Closing drops the request for good; opening the same popup again does not revive it.
    popup->close();
    popup->open();
    watch();
    setVideoModifierRead();

    // The Ref keeps the node alive, so it is the removal from its parent, not destruction, that
    // cancels the reward.
    const engine::Ref<engine::Node> owner = host->add<engine::Node>();
    request(2, owner);
    owner->removeFromParent();
    watch();
    EXPECT_THAT(paid, IsEmpty());
    setVideoModifierRead();

    request(3, host);
    // Closing a popup must leave a request alone that belongs to another owner, here the host.
    popup->close();
    watch();
    EXPECT_THAT(paid, ElementsAre(3));
}

}  // namespace
