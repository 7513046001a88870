#pragma once

#include "core/host_scene.h"
#include "core/shared_layer.h"
#include "core/ui/popup.h"

class ExtraCoinsOffer;
class StoreList;

/// The coin store. Its buttons only ask the Java side for a purchase; the purchase processor delivers it.
class StoreCoinsLayer : public Popup, public CoinStoreView, public Shared<StoreCoinsLayer> {
public:
    StoreCoinsLayer();
    bool init() override;
    void InitActEbco() override;

    void show();
    /// Writes the captions in the player's language.
    void updateBird();
    /// Lays the rows out again.
    void updateUnderstandPos();
    /// The tick of the extra-coins offer.
    void updateTime();
    /// Opens the extra-coins panel, if its offer runs.
    void EarthExtraCoinsLayer();
    /// Asks for the product with that tag; tags 0 to 9 are the rows.
    void onBtnFridgeTouch(int tag);

    void updateNondependentNum() override;
    void updateCompatibleNodePos() override;
    void costDisturbPreventAndUpdateStoreState(int bundle) override;

    /// For a button that opens the extra-coins panel; the layout has none.
    void CheerBtnCommentExtraCoinsTouch() { EarthExtraCoinsLayer(); }
    /// Removes the extra-coins panel at once.
    void closeLitterCoinsLayer();
    /// Removes the video-limit panel at once.
    void closeGettingLivesBackup();

private:
    void askForVideo();
    /// Tells that today's videos are used up.
    void showGettingScaredLimit();
    /// The close button.
    void GeneratingBtnOffTouch();
    /// The end of the closing, which now and then leads to the offerwall.
    void StoreProfilerClose();

    StoreList* list_ = nullptr;
    ExtraCoinsOffer* offer_ = nullptr;
    engine::Weak<Popup> videoLimitPanel_;
    int closings_ = 0;
};
