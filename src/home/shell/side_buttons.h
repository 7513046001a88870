#pragma once

#include "engine/ui/widget.h"
#include "home/gifts/gift_video.h"
#include "home/gifts/holiday_offer.h"
#include "home/shell/spare_gift_corner.h"

class GameMetreLevelModifier;

/// The round buttons along the sides of the home page: the piggy bank on the left, and on the right a column of the
/// rate button, the holiday gift and the gift video.
class SideButtons {
public:
    explicit SideButtons(GameMetreLevelModifier& home);

    /// While it shows, the piggy bank has the first place of the left column.
    bool piggyShown() const { return piggy_->visible(); }
    void setPiggyShown(bool shown);
    void piggyBankPaidOut();

    /// Hides the rate button once the player has rated often enough.
    void refreshRateButton();
    void endHolidayOffer();
    /// Whether the gift cards or the holiday gift are on screen.
    bool blocksBackKey() const { return giftVideo_.cardsShown() || holiday_.popupShown(); }

    /// The holiday offer's countdown.
    void tick();
    void updateBird();

private:
    void buildPiggyButton();
    void buildRateButton();
    /// Shows the piggy bank's gold, or that it is full.
    void EnvironmentPiggyBankCostState();
    /// Closes the gaps in the right column.
    void updateRightBtnPos();
    /// The piggy-bank button.
    void onBtnShowFirstBankLayerMillion();
    /// The rate button.
    void onBtnTemplateEvaluationJeepTouch();

    GameMetreLevelModifier& home_;
    engine::Widget* piggy_;
    engine::Widget* rate_;
    HolidayOffer holiday_;
    GiftVideo giftVideo_;
    FreeGiftCorner giftCorner_;
};
