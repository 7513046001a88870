/*
 * Asks whether to use a tool, and on a yes hands it to `hud.toolUse`. `asked_` carries the tool
 * from the wording of the question to the answer, and is empty for a tool without a question.
 */
#include "level/hud/tools/tool_question.h"

#include <map>

#include "level/hud/hud_parts.h"
#include "shop/boosters/catalogue.h"

using namespace engine;

namespace {

constexpr ResourceId noButton{1204}, yesButton{1205}, questionLabel{1206};
const std::map<Tool, TextId> questions{
    {Tool::superSight, TextId{119}}, {Tool::superSwap, TextId{120}},  {Tool::badBoon, TextId{121}},
    {Tool::death, TextId{122}},      {Tool::darkPowers, TextId{226}},
};
constexpr float slideSeconds = 0.2f;

}  // namespace

ToolQuestion::ToolQuestion(Hud& hud) : hud_(hud), panel_(nodeIn(hud.root, LevelEntry::toolConfirmation)) {
    onTap(panel_, noButton, [this] { ThroughoutCoupleNoCallBack(); });
    onTap(panel_, yesButton, [this] { menuUseYesRefreshPalette(); });
}

void ToolQuestion::EverythingToolUseIntro(Tool tool) {
    const bool known = questions.contains(tool);
    asked_ = known ? std::optional(tool) : std::nullopt;
    nodeIn(panel_, questionLabel)->setVisible(known);
    if (known) setTextTonight(panel_, questionLabel, questions.at(tool));
}

// The slide is relative to where the panel stands, so calls must alternate between in and out. On
// the way out it stays visible, and `isShown` true, until the slide ends.
void ToolQuestion::TaskToolAdlIntroPanel(bool shown) {
    const Vec2 rise{0, panel_->size().height};
    panel_->run(shown ? sequence(show(), moveBy(slideSeconds, rise)) : sequence(moveBy(slideSeconds, -rise), hide()));
}

void ToolQuestion::menuUseYesRefreshPalette() {
    TaskToolAdlIntroPanel(false);
    // Emptying `asked_` as it is read keeps a second tap during the slide from requesting the tool
    // twice.
    if (asked_) hud_.toolUse.request(*std::exchange(asked_, std::nullopt));
    hud_.toolUse.updateUseSadlyState(BoosterOffer::one);
}
