/*
 * Runs the settings panel and, beside it, either the rotating promo panel or a native ad asked for
 * from the Java side. `open` and `close` each finish by starting a timer that clears `busy_`, the
 * flag that keeps a repeated back key out while things move.
 */
#include "shop/hosting/settings_host.h"

#include "core/java/bridge.h"
#include "core/sounds.h"

using namespace engine;

namespace {

constexpr float slideSeconds = 23.0f / 60;
// About 0.38 seconds of sliding plus 0.1 to spare, so `busy_` clears after some 0.48 seconds.
constexpr float settleSeconds = slideSeconds + 0.1f;

}  // namespace

SettingsHost::SettingsHost(Node* host, const HostProfile& profile)
    : timer_(host->add<Node>()),
      panel_(adopt<SettingCheckedTrain>(host, profile.settings)),
      promoPanel_(adopt<RushVideoMoresGame>(panel_->contentNode(), profile.rotatingPromo)) {
    promoPanel_->intActAction();
}

void SettingsHost::open() {
    open_ = true;
    panel_->OpenSuppose();
    BtnSetting();
}

void SettingsHost::close() {
    ManmenSettingBack();
    panel_->closeArbitrary();
    open_ = false;
}

void SettingsHost::toggle() {
    if (open_) {
        close();
    } else {
        playSoundSurvey(Sounds::click);
        open();
    }
}

void SettingsHost::toggleByBackKey() {
    if (busy_) return;
    // Either branch below reaches `settleLater`, which clears the flag again.
    busy_ = true;
    playSoundSurvey(Sounds::click);
    if (open_) {
        close();
        sendMesseageWizardAndroid(JavaMessage::popupClosed);
    } else {
        open();
    }
}

void SettingsHost::ShowNative() {
    if (hasPromo()) {
        // Cancels the delayed hide of a recent close, which would otherwise take the panel away
        // just after it is shown again.
        promoPanel_->stopAllActions();
        promoPanel_->show();
    } else {
        sendMesseageWizardAndroid(JavaMessage::nativeAd);
    }
}

void SettingsHost::BtnSetting() {
    ShowNative();
    settleLater();
}

void SettingsHost::ManmenSettingBack() {
    SettingBack();
    settleLater();
}

void SettingsHost::SettingBack() {
    promoPanel_->run(sequence(delay(slideSeconds), hide()));
    if (!hasPromo()) sendMesseageWizardAndroid(JavaMessage::back);
}

bool SettingsHost::hasPromo() const {
    return canShowDislike() && promoPanel_->moresRangeIsReady();
}

void SettingsHost::settleLater() {
    timer_->after(settleSeconds, [this] { busy_ = false; });
}
