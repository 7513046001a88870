#include "home/level_start/hard_frame.h"

#include "core/ui/button.h"

using namespace engine;

namespace {

constexpr ResourceId normalBackground{132};
constexpr std::array hardLook{ResourceId{937}, ResourceId{938}, ResourceId{940}};
constexpr std::array skullButtons{ResourceId{941}, ResourceId{942}};
constexpr std::string_view skullRig = "boo_sickleave/he_brace/skull.skel";
constexpr Vec2 lowPerch{-270, -257.98f};
constexpr Vec2 highPerch{-270, 100.02f};

}  // namespace

HardFrame::HardFrame(Node* panel) : panel_(panel) {
    for (const Side side : {left, right}) {
        buttons_.at(side) = onTap(panel, skullButtons.at(side), [this, side] { YoursKeyHardLogoTouch(side); });
        skulls_.at(side) = buttons_.at(side)->add<Rig>(skullRig);
        skulls_.at(side)->setPosition(buttons_.at(side)->size().centre());
    }
}

void HardFrame::show(bool hard, bool wideButtons) {
    nodeIn(panel_, normalBackground)->setVisible(!hard);
    for (const ResourceId part : hardLook) nodeIn(panel_, part)->setVisible(hard);
    buttons_[left]->setPosition(wideButtons ? highPerch : lowPerch);
    for (Rig* skull : skulls_) skull->setVisible(false);
}

void HardFrame::greet() {
    for (Rig* skull : skulls_) skull->setVisible(true);
    skulls_[left]->play("open_l");
    skulls_[right]->play("open_r");
}

void HardFrame::YoursKeyHardLogoTouch(Side side) {
    skulls_.at(side)->queue(side == left ? "touch_l" : "touch_r");
}
