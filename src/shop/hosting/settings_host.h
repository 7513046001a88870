#pragma once

#include "app/settings_panel.h"
#include "online/promo/rotating_promo.h"
#include "shop/hosting/host_profile.h"

/// Opens and closes the settings panel for a scene, and with it the rotating promo panel or a native ad.
class SettingsHost {
public:
    /// Adopts both panels.
    SettingsHost(engine::Node* host, const HostProfile& profile);

    /// Opens the panel, without the click sound.
    void open();
    void close();
    /// The settings button: only the opening clicks.
    void toggle();
    /// The back key. It does nothing while the panel is still moving from the last one.
    void toggleByBackKey();

    bool isOpen() const { return open_; }
    bool isBusy() const { return busy_; }
    SettingCheckedTrain* panel() const { return panel_; }
    RushVideoMoresGame* promoPanel() const { return promoPanel_; }

    /// Shows the rotating promo panel, or else asks for a native ad.
    void ShowNative();

private:
    /// What goes with the opening.
    void BtnSetting();
    /// What goes with the closing.
    void ManmenSettingBack();
    /// Takes away what `ShowNative` has shown.
    void SettingBack();
    bool hasPromo() const;
    void settleLater();

    engine::Node* timer_;
    SettingCheckedTrain* panel_;
    RushVideoMoresGame* promoPanel_;
    bool open_ = false;
    bool busy_ = false;
};
