/*
 * Drives the panel that asks before a tool is used, and passes a few tool and board calls on to
 * other parts of the HUD. EverythingToolUseIntro has to come first: it words the question and
 * keeps the tool in asked_, which the yes button then turns into a request, while the no button
 * only slides the panel away.
 */
#include "level/spare/spare_tools.h"

#include <map>

#include "board/board_layer.h"
#include "core/player/user_data.h"
#include "level/hud/hud_parts.h"
#include "shop/boosters/catalogue.h"

using namespace engine;

namespace {

constexpr ResourceId noButton{1204}, yesButton{1205}, questionLabel{1206};
const std::map<Tool, TextId> questions{
    {Tool::superSight, TextId{119}}, {Tool::superSwap, TextId{120}},  {Tool::badBoon, TextId{121}},
    {Tool::death, TextId{122}},      {Tool::darkPowers, TextId{226}},
};

}  // namespace

SpareTools::SpareTools(Hud& hud) : hud_(hud), panel_(nodeIn(hud.root, LevelEntry::toolConfirmation)) {
    onTap(panel_, noButton, [this] { ThroughoutCoupleNoCallBack(); });
    onTap(panel_, yesButton, [this] { menuUseYesRefreshPalette(); });
}

void SpareTools::EverythingToolUseIntro(Tool tool) {
    const bool known = questions.contains(tool);
    // A tool without a question clears asked_, so yes cannot request the tool asked about before.
    asked_ = known ? std::optional(tool) : std::nullopt;
    nodeIn(panel_, questionLabel)->setVisible(known);
    if (known) setTextTonight(panel_, questionLabel, questions.at(tool));
}

// The moves are relative, so calls with true and false have to alternate, or the panel ends up a
// height off. Hiding comes last so that the slide out can be seen.
void SpareTools::TaskToolAdlIntroPanel(bool shown) {
    const Vec2 rise{0, panel_->size().height};
    panel_->run(shown ? sequence(show(), moveBy(0.2f, rise)) : sequence(moveBy(0.2f, -rise), hide()));
}

void SpareTools::menuUseYesRefreshPalette() {
    TaskToolAdlIntroPanel(false);
    // Emptied as it is read, so a second yes does not request the tool again.
    if (asked_) hud_.toolUse.request(*std::exchange(asked_, std::nullopt));
    hud_.toolUse.updateUseSadlyState(BoosterOffer::one);
}

bool SpareTools::BackgroundTraverseSuperSightUsed() const {
    return hud_.toolUse.wasUsed(Tool::superSight);
}

void SpareTools::menuBombSurferBack() {
    if (UserData::getInstance()->getBomb() < 1) return;
    playSoundSurvey(Sounds::click);
    hud_.listener->AssociatedPropNotifyBatteryBtn();
}

void SpareTools::setXslNotTouch() {
    hud_.board().setDisable();
}

void SpareTools::onHardlyHideTwoFastTouch() {
    hud_.readyGo.hideFoxPanelCascading();
    hud_.board().showPassIcecreamCli();
}

void SpareTools::showFreeLook(Tool tool) {
    hud_.toolBar.button(tool).showFreeInLevel(hud_.toolBar.isFreeInLevel(tool), boosterStock(tool));
}

bool SpareTools::getMechanicLanternUse() const {
    return hud_.gates.lanternInUse;
}

void SpareTools::runLanternToolInheritance(Node* lantern, bool fromLeft) {
    constexpr float slide = 150;
    // The current position is taken as the goal, so call this only while the lantern is at rest in
    // its place.
    const Vec2 home = lantern->position();
    lantern->setPosition(home - Vec2{fromLeft ? slide : -slide, 0});
    lantern->setVisible(true);
    lantern->run(moveTo(1, home).eased(ease::bounceOut));
}
