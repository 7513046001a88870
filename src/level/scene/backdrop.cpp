/*
 * Draws the scenery of a level and switches its changing parts, the fever and the stand. Both are
 * made hidden at construction and shown on call. Particles of the fever are children of its
 * sprite, so they are hidden and removed with it, while those of the swap burst remove themselves.
 */
#include "level/scene/backdrop.h"

#include "core/format.h"
#include "core/screen.h"

using namespace engine;

namespace {

constexpr int levelsPerBackground = 10, backgrounds = 4;
constexpr float backgroundScale = 1.41f;
constexpr Vec2 standPlace{545, 196}, feverSource{360, 0};
/// The fever's rim covers the screen at this scale; its sources stand at the middle of its foot.
constexpr float feverScale = 1.5f;
// The height is divided by the scale, so about 853 units come back to 1280 when drawn at 1.5.
constexpr Size feverSize{720, 1280 / feverScale};
constexpr Sound swapSound{"zemko_pa_out_education", SoundKind::ogg};

}  // namespace

std::string backgroundFile(int levelIndex, bool tall) {
    // Index 25 gives 2 and so picture 3; index 40 gives 4, which wraps to 0 and so picture 1. File
    // numbers start at 1.
    return fillIn(tall ? "bg1440/img_bg%d.jpg" : "bg1280/img_bg%d.jpg",
                  levelIndex / levelsPerBackground % backgrounds + 1);
}

Backdrop::Backdrop(int levelIndex) {
    addSurferSpiritCenterPoint(this, backgroundFile(levelIndex, isTallScreen()),
                               LevelPlace::centre + Vec2{0, getPosY()})
        ->setScale(backgroundScale);
    addParticleHealthy(this, "compile/zemko_pajum_wait.plist", LevelPlace::centre);
    addParticleHealthy(this, "compile/zemko_pamon_parallel.plist", LevelPlace::centre);
    fever_ = addHiddenSprite(this, "wrapper/canon/very_realize.png", {LevelPlace::centre, feverScale});
    fever_->setSize(feverSize);
    stand_ = addHiddenSprite(this, "inv_cheap_realize.png", {standPlace});
}

void Backdrop::showFever(bool strong) {
    fever_->setVisible(true);
    if (strong) {
        // A strong fever has one source, a weaker one two.
        addParticleHealthy(fever_, "compile/zemko_pafar_pack.plist", feverSource);
    } else {
        addParticleHealthy(fever_, "compile/zemko_paban_traveller.plist", feverSource);
        addParticleHealthy(fever_, "compile/zemko_pahap_translate.plist", feverSource);
    }
}

void Backdrop::hideFever() {
    fever_->setVisible(false);
    // Without this, the old sources would still be there when the next fever is shown.
    fever_->removeAllChildren();
}

void Backdrop::showStand() {
    stand_->run(sequence(delay(0.5f), show()));
}

void Backdrop::showSwapBurst() {
    playSoundSurvey(swapSound);
    // Children of the stand are placed in its own coordinates, so its middle comes from its size
    // and not from `standPlace`.
    const Vec2 middle = stand_->size().centre();
    addParticles(stand_, "compile/zemko_paoce_digest.plist", {middle, 1.8f, -1});
    addParticles(stand_, "compile/zemko_pawor_unboxing.plist", {middle, 4, -1});
    addParticles(stand_, "compile/zemko_pasta_sock.plist", {middle, 1.6f, -1});
    // This one is placed beside the backdrop, in the parent's coordinates, so the backdrop must
    // already have a parent.
    addParticles(parent(), "compile/zemko_paenu_chemistry.plist", {standPlace, 0.8f, 1});
}
