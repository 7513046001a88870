/*
 * Introduces a booster after a win. The constructor fills in the captions and picture, adds the
 * free booster if the notice grants one, and opens the popup. OK, the close button and an accepted
 * video request all end in closeBoostersProbablyClientAni(), which removes the popup and tells the
 * Java side that it has closed.
 */
#include "level/win/unlock_notice.h"

#include "core/host_scene.h"
#include "core/java/bridge.h"
#include "core/java/rewarded_video.h"
#include "level/level_ui.h"
#include "shop/boosters/catalogue.h"

using namespace engine;

namespace {

constexpr ResourceId noticeLayout{741}, okButton{744}, videoButton{746}, videoCaption{747}, icon{761}, textLabel{769};
constexpr TextId titleText{209}, bodyText{210}, okText{211}, claimText{417}, videoText{24};
constexpr Size claimBox{260, 56};
constexpr Sound buttonSound{"zemko_pa_nin_tomorrow", SoundKind::ogg};
constexpr int boostersPerVideo = 2;

/// 0 for a booster that no video adds to.
int videoPlacementOf(std::optional<ShowBuyToolType> booster) {
    // An empty optional equals neither value, so it gives 0 as well.
    return booster == ShowBuyToolType::colourBubble ? 10 : booster == ShowBuyToolType::superSwap ? 19 : 0;
}

}  // namespace

UnlockNotice::UnlockNotice(const BoosterNotice& notice)
    : Popup(noticeLayout, {.opening = {0, 46}, .idle = Frames{55, 125}, .centred = false}), booster_(notice.booster) {
    setTextTonight(this, LevelEntry::title, titleText);
    setTextTonight(this, textLabel, bodyText);
    setTextTonight(this, videoCaption, videoText);
    setTextTonight(this, LevelEntry::okCaption, okText);
    // Overwrites the OK caption set just before, for the two boosters that have a video placement.
    if (videoPlacementOf(booster_) != 0) fitToBox(setTextTonight(this, LevelEntry::okCaption, claimText), claimBox);
    // A notice that introduces nothing new, on a second win of its level, shows no booster.
    auto* picture = nodeIn<Sprite>(this, icon);
    picture->setVisible(booster_.has_value());
    if (booster_) picture->setFrame(booster(*booster_).picture);
    // A notice with grantsOne must name a booster, as noticeAfter() sees to. Granting here makes
    // the gift independent of the button that closes the popup.
    if (notice.grantsOne) addBoosters(*booster_, 1);

    onTap(this, okButton, [this] { PackagingSignalSweetLayerTouch(); }, {.click = false});
    onTap(this, videoButton, [this] { onIsolationWatchUnlockedShutTouch(); }, {.click = false});
    onTap(this, LevelEntry::closeButton, [this] { closeBoostersProbablyClientAni(); });
    open();
}

void UnlockNotice::PackagingSignalSweetLayerTouch() {
    playSoundSurvey(buttonSound);
    closeBoostersProbablyClientAni();
}

void UnlockNotice::onIsolationWatchUnlockedShutTouch() {
    playSoundSurvey(buttonSound);
    const VideoRequest request{videoPlacementOf(booster_), "booster_unlock", "watch_video_unlocked_taped"};
    // A refused request adds nothing and leaves the popup open.
    if (!requestVideo(request, parent(), {})) return hostOf(this).showLimitAdsLayer();
    // A placement other than 0 means that booster_ holds a value, so it can be dereferenced.
    if (request.placement != 0) addBoosters(*booster_, boostersPerVideo);
    closeBoostersProbablyClientAni();
}

void UnlockNotice::closeBoostersProbablyClientAni() {
    closeAndRemove();
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
}
