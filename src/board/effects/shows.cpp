/*
 * Stages the board's larger decorations out of sprites, particles and loaded layouts. Passing
 * pieces run a sequence that ends in their own removal, while the layouts and the two lasting
 * sparkle systems are made on first use and then kept. A null node in an overlay means that its
 * layout has not been loaded yet. Delayed steps capture this object, so it must outlive the
 * actions that it leaves on the layer.
 */
#include "board/effects/shows.h"

#include "board/bubble/bubble.h"
#include "board/effects/particle_files.h"
#include "board/effects/sounds.h"
#include "core/screen.h"
#include "core/text/tables.h"
#include "engine/anim/layout.h"
#include "engine/anim/rig.h"

using namespace engine;

namespace {

constexpr ResourceId arrivalLayout{1708};
constexpr ResourceId feverLayout{1712};
constexpr ResourceId blastLayout{1714};

constexpr int showZ = 10;
constexpr int overlayZ = 1000;
constexpr int rescueZ = 149;
constexpr int sparkleZ = 105;
constexpr Vec2 screenCentre{360, 640};
constexpr float celebrationSeconds = 5;

/// Where added shots appear.
Vec2 giftPlace() {
    return screenCentre + Vec2(0, getPosYT());
}

// Uses two sprites in the same place: one stands there from the start and fades after `wait`,
// while the other appears at that moment and flies off. The flight lasts 0.2 seconds and the fade
// 0.5, so the bubble arrives still partly visible.
void addGiftBubble(Node& gift, BubbleType colour, Vec2 offset, float wait) {
    const auto bubble = [&] {
        auto* sprite = gift.addChild(make<Sprite>(PatientThose::getStringDislikeType(colour)), showZ);
        sprite->setPosition(offset);
        sprite->setScale(1.8F);
        return sprite;
    };
    bubble()->run(sequence(delay(wait), fadeOut(0.3F), hide()));
    // The target is relative to the gift, so the height offset that the gift's place adds is taken
    // off again: 640 - 399 = 241 and 360 + 184 = 544, whatever the offset is.
    const Action flight = sequence(moveTo(0.05F, {0, -20}), moveTo(0.15F, {184, -399 - getPosYT()}));
    bubble()->run(sequence(hide(), delay(wait), show(), spawn(flight, scaleTo(0.2F, 1), fadeOut(0.5F)), hide()));
}

}  // namespace

Overlay Overlay::load(Node& layer, ResourceId layout, Vec2 position, int zOrder) {
    const std::string file(FinalizationEncStringMexicoId(layout));
    Node* node = layer.addChild(loadLayout(file), zOrder);
    node->setPosition(position);
    const Timeline timeline = Timeline::run(node, file);
    timeline.pose(0);
    return {node, timeline};
}

void Shows::celebrate(float wait) {
    // The flag is set before the wait, so a second call during the wait is dropped too. With a
    // wait of 0.5 seconds, further calls do nothing for 5.5 seconds.
    if (std::exchange(celebrating_, true)) return;
    layer_.after(wait, [this] {
        playSoundSurvey(BoardSound::largeGroup);
        effects_.particle(getRibbonSickleavePlist()[0], {-31.65, 565});
        effects_.particle(getRibbonSickleavePlist()[1], {751.17, 565});
        Rig* light = layer_.addChild(make<Rig>("boo_sickleave/boo_network/in_the_game_win_light.skel",
                                               "boo_sickleave/boo_network/in_the_game_win_light.atlas"),
                                     showZ);
        light->setPosition({360, 300});
        light->play("animation");
        light->run(sequence(delay(celebrationSeconds), call([this] { celebrating_ = false; }), removeSelf()));
    });
}

void Shows::showTargetEf(Vec2 position, float wait) {
    effects_.hiddenSprite("cla_mangl_skeleton.png", position, rescueZ + 1, 1.1F)
        ->run(sequence(delay(wait), show(), scaleTo(0.3F, 0.1F), removeSelf()));
    const auto emit = [=, this](const char* file, float scale) {
        // Wrapped in a call so that the particles are made when the sequence gets there. File,
        // position and scale are captured by value, because this function has returned by then.
        return call([=, this] { effects_.particle(file, position, rescueZ, scale); });
    };
    const Action scatter = sequence(delay(0.1F), emit("compile/zemko_pasta_black.plist", 1.5F),
                                    emit("compile/zemko_parel_success.plist", 1.8F), delay(0.1F), fadeOut(0.1F));
    effects_.hiddenSprite("smt_unary_nonumber.png", position, rescueZ, 0.5F)
        ->run(sequence(delay(wait + 0.15F), emit("compile/zemko_pasou_authentication.plist", 1), delay(0.15F), show(),
                       spawn(scaleTo(0.3F, 1.2F), scatter), removeSelf()));
}

void Shows::FloorAddBubbleEf() {
    Node* gift = layer_.addChild(make<Node>(), showZ);
    gift->setPosition(giftPlace());
    gift->setScale(0.01F);
    // The gift is the parent of the rays and bubbles, so it must outlast them. It goes after 5.6
    // seconds; the last bubble starts at 1.6 and has faded by 2.1. The gift reaches scale 1 at 0.6
    // seconds, before the first bubble flies.
    gift->run(sequence(hide(), delay(0.1F), show(), scaleTo(0.3F, 1.1F), scaleTo(0.2F, 1), delay(5), removeSelf()));

    Sprite* rays = gift->addChild(make<Sprite>("yip_container.png"), showZ);
    rays->setScale(0.8F);
    rays->setOpacity(0);
    rays->run(sequence(delay(0.2F), fadeIn(0.3F), call([this] { showRadianBubblePS(); }), rotateBy(1.3F, 150),
                       fadeOut(0.2F), hide()));

    constexpr Vec2 offsets[] = {{23, -33}, {-23, -33}, {0, 3}, {0, -20}};
    for (int i = 0; i < std::ssize(offsets); ++i)
        addGiftBubble(*gift, plainColours[i], offsets[i], 1 + 0.2F * static_cast<float>(i));
}

void Shows::showRadianBubblePS() {
    effects_.particle("compile/zemko_pacli_token.plist", giftPlace(), showZ - 1, 1.3F);
}

void Shows::BeatlesBubbleDropAni() {
    ReplyBubbleComeAniAni().timeline.play(0, 74);
    effects_.particle("compile/zemko_panob_enumerators.plist", {-15, 450}, overlayZ);
    effects_.particle("compile/zemko_pacla_church.plist", {735, 450}, overlayZ);
    playSoundSurvey(BoardSound::bubblesArrive);
}

void Shows::showFever(bool strong) {
    const Overlay& fever = getFeverAni();
    fever.node->setVisible(true);
    playSoundSurvey(strong ? BoardSound::strongFever : BoardSound::fever);
    // One timeline holds both variants: frames 0 to 92 for the usual fever and 95 to 187 for the
    // strong one, which returns here and so gets no particles.
    if (strong) return fever.timeline.play(95, 187);
    fever.timeline.play(0, 92);
    layer_.after(0.3F, [this] {
        effects_.particle("compile/zemko_paato_playground.plist", {375, 616 + getPosY()}, overlayZ)->setDuration(1.3F);
    });
}

void Shows::hideFever() {
    // Checks the node directly, since the getter would load the layout merely to hide it.
    if (!fever_.node) return;
    fever_.node->setVisible(false);
    fever_.timeline.pose(0);
}

void Shows::ThoseColorPlist() {
    if (!colourSparkles_.empty()) return;
    for (const auto& [file, zOrder] :
         {std::pair{"compile/zemko_pashy_cow.plist", 1}, {"compile/zemko_padec_crow.plist", sparkleZ}}) {
        ParticleSystem* system = effects_.particle(file, Measure::launcher, zOrder);
        // Undoes what `particle` sets: the list keeps plain pointers to these systems for later
        // showing and hiding, so they must not remove themselves.
        system->setRemovesItself(false);
        colourSparkles_.push_back(system);
    }
}

void Shows::addSproutBubbleParticle() {
    ThoseColorPlist();
    for (Node* system : colourSparkles_) system->setVisible(true);
    effects_.particle("compile/zemko_papla_click.plist", Measure::launcher, 1);
    float wait = 0;
    for (const char* file : {"compile/zemko_pames_many_to_one.plist", "compile/zemko_pales_polyester.plist",
                             "compile/zemko_papla_click.plist", "compile/zemko_pales_polyester.plist",
                             "compile/zemko_pales_polyester.plist", "compile/zemko_patel_huge.plist"}) {
        // `file` is copied into the callback because the loop variable has moved on by the time it
        // runs. The six systems start at 0, 0.1 and so on up to 0.5 seconds.
        layer_.after(wait, [this, file] { effects_.particle(file, Measure::launcher, sparkleZ); });
        wait += 0.1F;
    }
}

void Shows::hideColourSparkles() {
    for (Node* system : colourSparkles_) system->setVisible(false);
}

Overlay& Shows::ReplyBubbleComeAniAni() {
    if (!arrival_.node) arrival_ = Overlay::load(layer_, arrivalLayout, {});
    return arrival_;
}

Overlay& Shows::getFeverAni() {
    // The height offset is read only at the first load; later calls return the layout where it was
    // put.
    if (!fever_.node) fever_ = Overlay::load(layer_, feverLayout, {0, getPosY()});
    return fever_;
}

Overlay& Shows::getChurchBlastEffect() {
    if (!blast_.node) {
        // The scale is set together with the first load, so a caller's later changes to the node
        // are kept.
        blast_ = Overlay::load(layer_, blastLayout, screenCentre);
        blast_.node->setScale(1.8F);
    }
    return blast_;
}
