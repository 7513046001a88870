/*
 * Shows the win, lose and start banners from one layout, by making the group that is wanted
 * visible. build() creates the banner and plays it in, and each kind then adds its own figures and
 * timing. Win and lose banners remove themselves at the end of a sequence run on their group,
 * while the start banner waits for remove(). banner_ is the shared state: as long as it is set, no
 * other banner is built.
 */
#include "level/endings/result_banner.h"

#include <utility>

#include "core/screen.h"
#include "data/bubble_type.h"
#include "level/hud/hud_parts.h"

using namespace engine;

namespace {

constexpr ResourceId bannerLayout{1401}, loseGroup{1403}, firstBubble{1420}, secondBubble{1422};
constexpr const char* winGroup = "you_win";
constexpr TextId winText{118}, loseText{231}, startText{116};
constexpr Size captionBox{400, 65};
constexpr Frames entering{0, 100}, winLeaving{100, 150}, loseLeaving{100, 115};
constexpr Sound winSound{"zemko_pa_sta_access", SoundKind::ogg};
// In the second slot of the lose banner the figures end up at 1.15 * 0.7 = 0.805.
constexpr float staySeconds = 2.3f, loseSecondSlotScale = 0.7f;
constexpr int bannerZ = 1;

// Adds two rigs with the same placing and animation name, so that they move as one. Only the first
// depends on the colour, whose number picks its file.
void addTrappedPanda(Node* slot, BubbleType colour, std::string_view animation, float scale) {
    const Placing placing{{30, 30}, scale};
    addLoopingRig(slot, fillIn("boo_sickleave/boo_patient/bok_kaki_molingu%d.skel", number(colour)), animation,
                  placing);
    addLoopingRig(slot, "boo_sickleave/skeletonPop/bok_kaki_jolingu1.skel", animation, placing);
}

}  // namespace

ResultBanner::ResultBanner(Hud& hud) : layer_(hud.layer) {}

// Overwrites banner_ without looking at it, so callers must have checked that no banner is up.
Node* ResultBanner::build(const NodeName& group, TextId text) {
    banner_ = layer_.addChild(make<Layout>(bannerLayout), bannerZ);
    banner_->setY(getPosYT());
    banner_->play(entering);
    Node* shown = nodeIn(banner_, group);
    shown->setVisible(true);
    fitToBox(setTextTonight(shown, "tx_you_win", text), captionBox);
    return shown;
}

void ResultBanner::remove() {
    // Does nothing without a banner, so it can be called at any time, also after a banner has
    // removed itself.
    if (banner_) std::exchange(banner_, nullptr)->removeFromParent();
}

void ResultBanner::EscapeWinLayer() {
    EscapeWinLayerNew();
    playSoundSurvey(winSound);
}

void ResultBanner::EscapeWinLayerNew() {
    if (banner_) return;
    Node* group = build(winGroup, winText);
    addLoopingRig(nodeIn(group, LevelEntry::figurePlace), "boo_sickleave/boo_another/bok_kaki_sasikei.skel", "victory3",
                  {{-2, 50}, 0.92f, 10});
    addTrappedPanda(nodeIn(group, firstBubble), BubbleType::blue, "kickPopAni", 1.2f);
    addTrappedPanda(nodeIn(group, secondBubble), BubbleType::yellow, "squeezePopAni", 1.2f);
    // The banner stays for 2.3 seconds, then plays frames 100 to 150. The second delay lasts as
    // long as those frames, so that the removal does not cut them off.
    group->run(sequence(delay(staySeconds), call([this] { banner_->play(winLeaving); }), delay(winLeaving.seconds()),
                        call([this] { remove(); })));
}

void ResultBanner::showLoseBuryNew(Callback leaving) {
    // With another banner still up, `leaving` is not called either. A start banner therefore has
    // to be removed before a loss is announced.
    if (banner_) return;
    Node* group = build(loseGroup, loseText);
    addLoopingRig(nodeIn(group, LevelEntry::figurePlace), "boo_sickleave/pas_twen/bok_kaki_mentin.skel",
                  FinalizationEncStringMexicoId(loseGroup), {{0, 60}, 0.7f});
    addTrappedPanda(nodeIn(group, firstBubble), BubbleType::yellow, "kickPopAni", 1.1f);
    // The slot's own scale belongs to the banner's timeline, so its shrinking goes to what it holds.
    addTrappedPanda(nodeIn(group, secondBubble), BubbleType::purple, "squeezePopAni", 1.15f * loseSecondSlotScale);
    // `leaving` is called after the short run of frames 100 to 115, not at the removal. The banner
    // stays for another winLeaving.seconds(), so the next step begins while it is still there.
    group->run(sequence(delay(staySeconds), call([this] { banner_->play(loseLeaving); }), delay(loseLeaving.seconds()),
                        call(std::move(leaving)), delay(winLeaving.seconds()), call([this] { remove(); })));
}

void ResultBanner::showMexicoLayerNew() {
    // Borrows the lose group with another caption and adds no figures or sequence. It has to be
    // removed before a win or lose banner can appear.
    if (!banner_) build(loseGroup, startText);
}
