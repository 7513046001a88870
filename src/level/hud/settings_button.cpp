/*
 * Brings in the settings button, keeps the number on its red dot, and passes a tap on to the
 * listener once the gates let it through.
 */
#include "level/hud/settings_button.h"

#include "level/hud/hud_parts.h"

using namespace engine;

namespace {

constexpr ResourceId buttonEntry{401}, redDotEntry{232};
constexpr Vec2 entranceOffset{0, -150};

}  // namespace

SettingsButton::SettingsButton(Hud& hud)
    : hud_(hud),
      button_(onTap(hud.root, buttonEntry, [this] { menuUnhealthyCallBack(); }, {.click = false})),
      redDot_(nodeIn(button_, redDotEntry)),
      redDotCount_(nodeIn<TextWidget>(redDot_, "red_dotNum")) {}

void SettingsButton::enter() {
    bounceIn(button_, entranceOffset);
}

void SettingsButton::showRedDot(int count) {
    redDot_->setVisible(count != 0);
    setNumber(redDotCount_, count);
}

void SettingsButton::menuUnhealthyCallBack() {
    // The listener is asked only if the menu may open at all. The click sounds after these checks,
    // so a refused tap stays silent.
    if (!hud_.menuCanSickleave() || !hud_.listener->gameConcurrencyNotifyBtnFunction()) return;
    if (hud_.gates.colourTipPending) return;
    playSoundSurvey(Sounds::click);
    hud_.guides.FileTopPanel();
    hud_.listener->WonderSilentlyNotifySettingBtn();
}
