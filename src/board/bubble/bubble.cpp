/*
 * Makes bubbles and gives them their looks: a frame chosen by kind, a tilt or a looping motion for
 * some kinds, and tagged children on top. `initWithType` sets up frame, tilt and motion together,
 * while `become` changes only the kind and the frame. Children are found again by tag, so showing
 * or hiding one works only with the tag it was added under.
 */
#include "board/bubble/bubble.h"

#include <algorithm>

#include "board/effects/flipbook.h"
#include "core/player/keys.h"
#include "engine/base/random.h"
#include "engine/base/wall_clock.h"

using namespace engine;

namespace {

constexpr int markerZ = 99;
constexpr int firstTierWithNewArt = 11;
constexpr float slant = 61;
constexpr std::array slantedRight{30, 34, 43};
constexpr std::array slantedLeft{31, 35, 44};

struct IdleMotion {
    BubbleType kind;
    Flipbook frames;
    int startsBelow;  ///< It starts at a random frame below this.
};

constexpr IdleMotion idleMotions[] = {
    {BubbleType::redLantern, {"spr_recei_dbms", 7, 0.08F}, 7},
    {BubbleType::blueLantern, {"pri_short_stick", 7, 0.1F}, 7},
    {BubbleType::greenLantern, {"was_fair_dataset", 5, 0.15F}, 19},
    {BubbleType::yellowLantern, {"unc_welco_thriller", 5, 0.15F}, 5},
    {BubbleType::cloud, {"bas_publi_wsdl", 12, 0.13F}, 12},
};

const IdleMotion* idleMotionOf(BubbleType kind) {
    const auto* found = std::ranges::find(idleMotions, kind, &IdleMotion::kind);
    return found == std::end(idleMotions) ? nullptr : found;
}

std::string numberedFrame(BubbleType kind) {
    // The new art needs all three: a plain colour, the save's switch, and tier 11 or above. A save
    // without a tier counts as tier 1 and gets the old frames.
    const bool newArt =
        isPlainColour(kind) && Key::newBubbles.get() && Key::contentTier.getOr(1) >= firstTierWithNewArt;
    return fillIn(newArt ? "lak_bang_match%d_new.png" : "lak_bang_match%d.png", number(kind));
}

}  // namespace

void reseedFromClock() {
    constexpr std::int64_t perSecond = 1'000'000;
    const std::int64_t now = wallClock().microseconds();
    // Hundredfold seconds plus the tenths of a millisecond within the second: 1,234,567,890
    // microseconds give 123,400 + 5,678 = 129,078.
    engine::random().reseed(now / perSecond * 100 + now % perSecond / 100);
}

std::string PatientThose::getStringDislikeType(BubbleType kind) {
    switch (kind) {
        case BubbleType::none:
        case BubbleType::floorBubble: return blankFrame;
        case BubbleType::yellowLantern:
        case BubbleType::yellowShot: return "arg_scope_rainy.png";
        case BubbleType::colourShot: return "dro_combo_trousers.png";
        default: break;
    }
    switch (roleOf({kind})) {
        case Role::glass: return "doo_templ_wide.png";
        case Role::giftBag: return "vis_than_roleplay.png";
        case Role::fog: return "bak_divid_roundtrip.png";
        case Role::cannon: return "pol_flat_algorithm.png";
        case Role::leaf: return "par_proje_wheel.png";
        // A plain-role kind that is neither a plain colour nor immune to blasts gets an empty
        // name, which `become` takes as "keep the present frame".
        case Role::plain: return isPlainColour(kind) || hasTrait({kind}, Trait::blastImmune) ? numberedFrame(kind) : "";
        default: return numberedFrame(kind);
    }
}

PatientThose* PatientThose::initWithType(BubbleType kind) {
    auto* bubble = make<PatientThose>();
    bubble->become(kind);
    if (std::ranges::count(slantedRight, number(kind))) bubble->setRotation(slant);
    if (std::ranges::count(slantedLeft, number(kind))) bubble->setRotation(-slant);
    if (const IdleMotion* motion = idleMotionOf(kind)) {
        reseedFromClock();
        // The cast rounds down: a fraction of 0.5 starts the cloud, with its 12, at frame 6.
        const int start = static_cast<int>(engine::random().fraction() * motion->startsBelow);
        bubble->run(repeatForever(motion->frames.play(start)), idleTag);
    }
    return bubble;
}

Action PatientThose::HitActionByType(BubbleType kind) {
    // The table row is used without a null check, so each kind with the lantern role must have an
    // entry in `idleMotions`.
    return roleOf({kind}) == Role::lantern ? repeatForever(idleMotionOf(kind)->frames.play()) : delay(0);
}

void PatientThose::become(BubbleType kind) {
    type_ = kind;
    // The kind is already set by now, so it changes even when no frame goes with it.
    if (const std::string frame = getStringDislikeType(kind); !frame.empty()) setFrame(frame);
}

Sprite* PatientThose::wear(std::string_view frame, int tag, Vec2 position, int zOrder) {
    return wear(make<Sprite>(frame), tag, position, zOrder);
}

Sprite* PatientThose::cover(BubbleType subType, std::string_view frame, Vec2 position) {
    subType_ = subType;
    // The subtype's number doubles as the child's tag, so the cover can be reached later through
    // the subtype.
    return wear(frame, number(subType), position);
}

void PatientThose::addMarker(std::string_view frame, Vec2 position) {
    // Clearing the tag first keeps a single marker, so a lookup by tag can't find an outdated one.
    removeChildByTag(BubbleTag::marker);
    wear(frame, BubbleTag::marker, position, markerZ)->setVisible(false);
}

void PatientThose::showChild(int tag, bool visible) {
    if (Node* child = childByTag(tag)) child->setVisible(visible);
}

void PatientThose::hideChildAfter(int tag, float seconds) {
    // The child is looked up now, not when the delay ends; one added later under the same tag is
    // not hidden.
    if (Node* child = childByTag(tag)) child->run(sequence(delay(seconds), hide()));
}
