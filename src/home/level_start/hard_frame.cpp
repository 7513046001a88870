#include "home/level_start/hard_frame.h"

#include "core/ui/button.h"

using namespace engine;

namespace {

constexpr ResourceId normalBackground{132};
constexpr std::array hardLook{ResourceId{937}, ResourceId{938}, ResourceId{940}};
constexpr std::array skullButtons{ResourceId{941}, ResourceId{942}};
constexpr std::string_view skullRig = "boo_sickleave/he_brace/skull.skel";
constexpr ResourceId leftSkullPlace{943};
constexpr int leftSkullZ = -1;
constexpr Vec2 rightSkullPlace{70, 270};

/// Where the left button and its skull stand, with the row of video buttons below them or without it.
struct Perch {
    Vec2 button;
    Vec2 skull;
    float skullScale;
};
constexpr Perch lowPerch{{-270, -257.98f}, {35, -367}, 1.34f};
constexpr Perch highPerch{{-270, 100.02f}, {35, -150}, 0.85f};

}  // namespace

HardFrame::HardFrame(Node* panel) : panel_(panel) {
    for (const Side side : {left, right}) {
        Widget* button = nodeIn<Widget>(panel, skullButtons.at(side));
        buttons_.at(side) = button;
        button->setTouchable(true);
        // A held button darkens its skull with it.
        button->setTouchHandler([this, side](Widget* pressed, TouchEvent event) {
            if (event == TouchEvent::moved) return;
            skulls_.at(side)->setColor(event == TouchEvent::began && pressed->enabled() ? pressedTint : Color{});
            answerTap(pressed, event, [this, side] { YoursKeyHardLogoTouch(side); });
        });
    }
    skulls_[left] = nodeIn(panel, leftSkullPlace)->add<Rig>(skullRig);
    skulls_[left]->setZOrder(leftSkullZ);
    // Our skull leans only in its animations: the left one leans from the start, as the right one does.
    skulls_[left]->play("open_l");
    skulls_[right] = buttons_[right]->add<Rig>(skullRig);
    skulls_[right]->setPosition(rightSkullPlace);
    skulls_[right]->play("open_r");
}

void HardFrame::show(bool hard, bool wideButtons) {
    nodeIn(panel_, normalBackground)->setVisible(!hard);
    for (const ResourceId part : hardLook) nodeIn(panel_, part)->setVisible(hard);
    const Perch& perch = wideButtons ? highPerch : lowPerch;
    buttons_[left]->setPosition(perch.button);
    skulls_[left]->setPosition(perch.skull);
    skulls_[left]->setScale(perch.skullScale);
}

void HardFrame::greet() {
    skulls_[left]->play("open_l");
    skulls_[right]->play("open_r");
}

void HardFrame::YoursKeyHardLogoTouch(Side side) {
    skulls_.at(side)->queue(side == left ? "touch_l" : "touch_r");
}
