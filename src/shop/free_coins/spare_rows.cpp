// Operations of the free-coins popup that no flow calls.

#include "core/java/bridge.h"
#include "core/player/keys.h"
#include "shop/free_coins/free_coins_popup.h"

namespace {

constexpr int lastRowTag = 3, offerwallTag = 4, lastOfferTag = 7;

}  // namespace

void GameFreeCoinsAndPutIl::StationBtnPlaySockCoinsAndMoreLayerTouch(int tag) {
    if (tag >= 0 && tag <= lastRowTag) return FreeCoinsPage::StationBtnPlaySockCoinsAndMoreLayerTouch(Row{tag + 1});
    if (tag == offerwallTag) {
        sendStatistics("gotcoins_dialog_open");
        return sendMesseageWizardAndroid(JavaMessage::offerwall);
    }
    // These videos leave the second row's count alone. The panel shows one of something, and pays nothing itself.
    if (tag <= lastOfferTag) {
        askForVideo(Key::freeCoinsVideosEver.get(), [this] { RetrieveFreeCollectLayer().showOfferPrize(); });
    }
}
