/*
 * Builds a popup whose description depends on the reason, the daily limit or no video being
 * available, fills in its captions before opening, and lets the OK button close and remove it.
 */
#include "shop/popups/no_video_notice.h"

#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "shop/shop_names.h"

namespace {

constexpr ResourceId noticeLayout{261};
constexpr TextId titleText{342}, unavailableText{343};

}  // namespace

NoVideoNotice::NoVideoNotice(NoVideoReason reason) : Popup(noticeLayout, {.opening = {0, 35}}) {
    setTextTonight(this, ShopNode::title, titleText);
    setTextTonight(this, ShopNode::description,
                   reason == NoVideoReason::dailyLimit ? ShopText::videosUsedUp : unavailableText);
    setTextTonight(this, ShopNode::okCaption, ShopText::ok);
    onTap(this, ShopNode::okButton, [this] { closeAndRemove(); });
    open();
}
