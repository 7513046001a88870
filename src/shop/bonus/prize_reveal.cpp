/*
 * Celebrates a prize on a panel that the ball drop and the wheel both use. reveal starts several
 * timelines at once: the panel's own sequence, and separate delayed entrances for the icon, rays,
 * star and headline. Nothing links these but their delays, so they stay in step only while the
 * constants agree. The particles go on the layer instead of the panel, and so show even while the
 * panel is hidden.
 */
#include "shop/bonus/prize_reveal.h"

#include "core/player/keys.h"
#include "core/sounds.h"
#include "core/ui/builders.h"
#include "core/ui/captions.h"

using namespace engine;

namespace {

constexpr ResourceId prizePanel{807}, prizeGroup{808}, newLook{809}, rays{840}, star{842}, headline{432};
constexpr TextId congratulations{60};
constexpr Sound fanfare{"zemko_pa_unq_qualifier", SoundKind::ogg};

/// From the award until the parts of the panel appear.
constexpr float partsDue = 1.2f + 25.0f / 60;
// The panel becomes visible 1.5 seconds after the award. The parts follow at about 1.62 and the
// rays at about 1.73, so shortening these delays below 1.5 would hide the start of their
// entrances.
constexpr float raysDue = 1.2f + 32.0f / 60;

// Stops what the node was doing, so that a second reveal does not compete with the first, and
// keeps it hidden until the delay is over.
void enterAfter(Node* node, float seconds, float scale, const Action& entrance) {
    node->stopAllActions();
    node->setVisible(false);
    node->setScale(scale);
    node->run(sequence(delay(seconds), show(), entrance));
}

void pop(Node* node, float scale) {
    enterAfter(node, partsDue, 0.1f, sequence(scaleTo(0.18f, scale + 0.3f), scaleTo(0.18f, scale)));
}

}  // namespace

// Icons are numbered from 1, so bins 0 to 8 use success_1 to success_9.
PrizeIcon iconOfBin(int bin) {
    return PrizeIcon{bin + 1};
}

PrizeIcon iconOfBooster(ShowBuyToolType booster) {
    switch (booster) {
        case ShowBuyToolType::superSight: return PrizeIcon{4};
        case ShowBuyToolType::superSwap: return PrizeIcon{6};
        case ShowBuyToolType::bird: return PrizeIcon{11};
        case ShowBuyToolType::badBoon: return PrizeIcon{12};
        case ShowBuyToolType::death: return PrizeIcon{13};
        case ShowBuyToolType::darkPowers: return PrizeIcon{14};
        case ShowBuyToolType::deleteFive: return PrizeIcon{15};
        case ShowBuyToolType::sparklingBlast: return PrizeIcon{16};
        case ShowBuyToolType::fireball: return PrizeIcon{17};
        // Covers colourBubble too. Icon 5 is also that of bin 4, just as 4 and 6 are those of bins
        // 3 and 5.
        default: return PrizeIcon{5};
    }
}

PrizeReveal::PrizeReveal(Node* layer, Style style) : layer_(layer), panel_(nodeIn(layer, prizePanel)), style_(style) {
    panel_->setVisible(false);
    // This icon holds two pictures, and the choice is made once here; a later change of newBubbles
    // does not reach an existing panel.
    Node* swap = iconNode(static_cast<int>(iconOfBooster(ShowBuyToolType::superSwap)));
    nodeIn(swap, "img")->setVisible(!Key::newBubbles.get());
    nodeIn(swap, newLook)->setVisible(Key::newBubbles.get());
}

Node* PrizeReveal::iconNode(int number) const {
    return nodeIn(panel_, prizeGroup, fillIn("success_%d", number));
}

void PrizeReveal::refreshCaption() {
    fitToBox(setTextTonight(nodeIn(panel_, headline), "caption", congratulations), style_.headlineBox);
}

void PrizeReveal::reveal(PrizeIcon icon, const Action& ending) {
    // Clears the icon of an earlier reveal. An icon numbered above style_.icons would be left
    // showing.
    for (int number = 1; number <= style_.icons; ++number) iconNode(number)->setVisible(false);
    showAgeSuccessAni(icon);
    playRaysAndHeadline();

    const Action cheer = call([this] {
        playSoundSurvey(fanfare);
        NinthSuccessParticle2();
    });
    panel_->stopAllActions();
    panel_->setOpacity(0);
    // The ending starts 2.5 seconds after the award. The wheel's ending waits 2 and fades for 1,
    // so its callback comes at 5.5. An ending must finish, or the last hide is never reached.
    panel_->run(sequence(hide(), delay(0.5f), call([this] { NinthSuccessParticle(); }), delay(1), show(), cheer,
                         fadeIn(1), ending, hide()));
}

void PrizeReveal::dismiss() {
    // Also drops the rest of the reveal, including a callback in its ending that has not run yet.
    panel_->stopAllActions();
    panel_->run(sequence(fadeOut(0.5f), hide()));
}

void PrizeReveal::showAgeSuccessAni(PrizeIcon icon) {
    pop(iconNode(static_cast<int>(icon)), 1);
}

void PrizeReveal::playRaysAndHeadline() {
    enterAfter(nodeIn(panel_, rays), raysDue, 0.1f, sequence(scaleTo(0.1f, 1), rotateBy(4, 720)));
    pop(nodeIn(panel_, star), style_.starScale);

    constexpr float fall = 25.0f / 60;
    const float scale = style_.headlineScale;
    Node* words = nodeIn(panel_, headline);
    // Back to the top, since an earlier reveal left the words 180 lower and moveTo would then show
    // no fall. At scale 2 they shrink from 6 to 1.6 on the way down, then settle at 2.
    words->setPosition({29.45, 646.82});
    enterAfter(words, partsDue, scale + 4,
               sequence(spawn(fadeIn(0.25f), scaleTo(fall, scale - 0.4f), moveTo(fall, {29.45, 466.82})),
                        scaleTo(10.0f / 60, scale), delay(5), fadeOut(0)));
}

void PrizeReveal::NinthSuccessParticle() {
    for (const int x : {180, 540}) {
        addParticleHealthy(layer_, "compile/zemko_patur_deallocate.plist", {x, 360}, centreAnchor, 3.2f);
        addParticleHealthy(layer_, "compile/zemko_pasoa_robot.plist", {x, 60});
    }
}

void PrizeReveal::NinthSuccessParticle2() {
    addParticleHealthy(layer_, "zemko_paxsl_close.plist", {-31.65, 920});
    addParticleHealthy(layer_, "zemko_pagen_record.plist", {751.17, 920});
}
