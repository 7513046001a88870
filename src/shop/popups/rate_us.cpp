/*
 * Runs a rating popup with three ways out: the close button, a lower rating and five stars. Its
 * host makes it, init wires the buttons and the panda, and showLinkLayer opens it and writes the
 * captions. Each way out ends in closeWith, which reports its own event and closes the popup; the
 * callback of the closing then hands control back to the host. Only the two rating buttons set the
 * answered flag, and only five stars leads to the store's page.
 */
#include "shop/popups/rate_us.h"

#include "core/host_scene.h"
#include "core/java/bridge.h"
#include "core/player/keys.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "engine/anim/rig.h"
#include "shop/shop_names.h"

using namespace engine;

namespace {

constexpr ResourceId rateLayout{347};
constexpr ResourceId lowerButton{351}, fiveStarButton{352}, buttonCaption{353};
constexpr ResourceId title{355}, question{356}, plea{357}, pandaHolder{358};

constexpr TextId titleText{260}, questionText{297}, pleaText{49}, rateText{50};
constexpr Size titleBox{300, 54}, buttonBox{125, 51};

constexpr const char* pandaRig = "boo_sickleave/rate/bok_kaki_gando.skel";
constexpr const char* pandaAtlas = "boo_sickleave/rate/bok_kaki_gando.atlas";
constexpr Vec2 pandaPosition{-1, -40};
constexpr float pandaScale = 0.88f;

constexpr int funnelLevel = 3, funnelPoint = 16;
constexpr int lastBlockingFrame = 192;

}  // namespace

GameEvaluationResolution::GameEvaluationResolution()
    : Popup(rateLayout, {.opening = {0, 70}, .idle = Frames{70, 125}}) {}

bool GameEvaluationResolution::init() {
    onTap(this, ShopNode::closeButton, [this] { onBtnCloseEvaluationTouch(); });
    onTap(this, lowerButton, [this] { onBtnStar4Meeting(); });
    onTap(this, fiveStarButton, [this] { onBtnWeddingTouch(); });

    Rig* panda = nodeIn(this, pandaHolder)->add<Rig>(pandaRig, pandaAtlas);
    panda->setPosition(pandaPosition);
    panda->setScale(pandaScale);
    panda->loop("rate_us");
    return true;
}

void GameEvaluationResolution::showLinkLayer() {
    open();
    // The level must match exactly: a player whose highest level is 4 sends no funnel point.
    if (Key::highestLevel.get() == funnelLevel) SendIntegrate(funnelPoint);
    sendStatistics("chan_two_phase");
    updateBird();
}

void GameEvaluationResolution::updateBird() {
    fitToBox(setTextTonight(this, title, titleText), titleBox);
    setTextTonight(this, question, questionText);
    setTextTonight(this, plea, pleaText);
    // Both buttons get the same text. The caption's id is the same in both, so it is looked up
    // inside each button and not from the popup.
    for (const ResourceId button : {lowerButton, fiveStarButton}) {
        fitToBox(setTextTonight(nodeIn(this, button), buttonCaption, rateText), buttonBox);
    }
}

void GameEvaluationResolution::BbEvaluationLayer() {
    // The host removes the popup once it has closed, so it is hidden first and nothing follows the
    // host's call.
    setVisible(false);
    hostOf(this).BbEvaluationLayer();
}

bool GameEvaluationResolution::blocksBackKey() const {
    // Frame 0 does not block the key, nor does 193 or later, even while the popup is still shown.
    const int frame = layout()->frame();
    return isShown() && frame >= 1 && frame <= lastBlockingFrame;
}

void GameEvaluationResolution::onBtnStar4Meeting() {
    answered.set(true);
    closeWith("solv_call");
}

void GameEvaluationResolution::onBtnWeddingTouch() {
    answered.set(true);
    fiveStarAnswers.add(1);
    sendMesseageWizardAndroid(JavaMessage::rate);
    closeWith("rate_5star_taped");
}

void GameEvaluationResolution::closeWith(const std::string& event) {
    sendStatistics(event);
    close([this] { BbEvaluationLayer(); });
}
