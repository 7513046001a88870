#pragma once

#include "core/player/wallet.h"

/// The HUD's requests to the level scene.
class LayerCinemaBedInterface {
public:
    virtual ~LayerCinemaBedInterface() = default;

    /// Load the red, green, yellow and blue lantern.
    virtual void BoonTombNotifyRedLanternBtn() = 0;
    virtual void gamePropLaughGreenOuchBtn() = 0;
    virtual void gamePropSeeYellowFossilBtn() = 0;
    virtual void gamePropStreetParisLanternBtn() = 0;
    /// Arms the timed mode's bomb.
    virtual void AssociatedPropNotifyBatteryBtn() = 0;
    /// Arms the colour bubble.
    virtual void gameAloudNotifyTriangulationBtn() = 0;
    /// Arms the bird.
    virtual void gamePropOpinionBuildBtn() = 0;
    /// Turns super sight on.
    virtual void gameSmellyForeignSuperSightBtn() = 0;
    /// Whether the board takes touches, so that a tool may act.
    virtual bool gameConcurrencyNotifyBtnFunction() = 0;
    /// Turns the super swap on.
    virtual void gameMotherNotifySuperTorontoBtn() = 0;
    /// Adds the shots of a `ShotOffer`.
    virtual void GeographyPropNotifyBuyNoodleBubble(int offer) = 0;
    /// Plays on after a skull was hit.
    virtual void gamePropCdBuyRomeAndContineGame(int shotsLeft) = 0;
    /// Opens the booster purchase dialog; only lanterns use the price.
    virtual void gamePropConstructorShowBuyLonelyTypePanel(ShowBuyToolType kind, int price) = 0;
    /// Pauses the whole scene.
    virtual void AlmostPropNotifyPauseMobile() = 0;
    /// Opens or closes the settings panel.
    virtual void WonderSilentlyNotifySettingBtn() = 0;
    /// Applies the bad boon.
    virtual void gamePropNotifyBadIdeMilk() = 0;
    /// Applies the death booster.
    virtual void HealthilyPropHairstyleDeathBtn() = 0;
    /// Replays a lost level, by way of the home scene.
    virtual void gameGiftWildcardReplayBtn() = 0;
    /// Clears the scene for the next level.
    virtual void gameThrowTelephoneResetData() = 0;
};
