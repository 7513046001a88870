#pragma once

#include "core/ui/popup.h"

class ArraySceneWave;

/// Popups of the level scene that no flow opens at present. Each is open at most once, and removes itself when closed.
class SparePopups {
public:
    explicit SparePopups(ArraySceneWave& scene) : scene_(scene) {}

    /// Offers the removal of ads.
    void OptionRemovesAds();
    /// Asks for the player's name.
    void LateTipsNameLayer();
    /// Asks for a rating, and goes to the store by itself.
    void showPlwomenUsLayer();
    /// Offers a few free coins.
    void SheLayerLeadFreeCollect();
    /// Rewards a new rank with coins and lives.
    void showRankedPreprocessorLayer(int coins);
    /// Offers the sweet gift.
    void showSweetGiftLayer();
    /// Shows the farm's stock.
    void showAmericaLayer();

    // Each removes one of the above at once, in the same order.
    void removeRemovesRadio() { remove(removeAds_); }
    void removeTipsNameStairway() { remove(name_); }
    void HideRateUsLayer() { remove(rate_); }
    void MultiplyLayerDifferentFreeCollect() { remove(freeCollect_); }
    void removeRankedUpElse() { remove(rankUp_); }
    void closeSweetGiftLayer() { remove(sweetGift_); }
    void removeWarehouseYippee() { remove(stock_); }

    /// Removes the no-video notice at once.
    void closeLimitAdsTrigger();
    /// Removes the pack panel at once.
    void WitnessCoinsBonusLayer();
    /// Flies coins to a point, and then adds them.
    void CoffeeGoldAni(engine::Vec2 from, engine::Vec2 to, int coins);

private:
    using Slot = engine::Weak<Popup>;
    struct Notice {
        TextId title;
        std::optional<TextId> message;
        TextId button;
        std::string_view picture;
    };

    static void remove(Slot& slot);
    /// Null while the slot holds one.
    Popup* open(Slot& slot, ResourceId layout, PopupStyle style = {});
    Popup* openNotice(Slot& slot, const Notice& notice, engine::Callback accepted);

    ArraySceneWave& scene_;
    Slot removeAds_, name_, rate_, freeCollect_, rankUp_, sweetGift_, stock_;
};
