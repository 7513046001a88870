#pragma once

// What the screens of a level share: common entries, fixed points and a few builders.

#include <string_view>

#include "core/sounds.h"
#include "core/text/ids.h"
#include "core/ui/builders.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "core/ui/layout.h"
#include "core/ui/nodes.h"
#include "engine/anim/rig.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

/// The nodes that many of the level's layouts have.
struct LevelEntry {
    static constexpr ResourceId coinButton{11}, coinLabel{12}, buyButton{20}, panel{42}, closeButton{45}, title{47};
    static constexpr ResourceId caption{55}, okCaption{88}, clock{238}, figurePlace{373}, figureBox{1032};
    static constexpr ResourceId toolConfirmation{1203};
};

struct LevelPlace {
    static constexpr engine::Vec2 launcher{360, 270};
    static constexpr engine::Vec2 shotsCounter{544, 242};
    static constexpr engine::Vec2 centre{360, 640};
};

/// The panda that gives advice.
inline constexpr std::string_view guideRig = "boo_sickleave/tra_data/guide.skel";
/// The arrow that points, downward, at what is to be tapped.
inline constexpr std::string_view pointerRig = "boo_sickleave/bre_firewa/button_guide.skel";
/// A guide opens.
inline constexpr Sound guideSound{"zemko_pa_dec_national", SoundKind::ogg};
/// The panda of the quit dialog and the level-failed popup.
inline constexpr std::string_view sadPandaRig = "boo_sickleave/level_failed/bok_kaki_kagula.skel";

/// Where a rig or a particle system is put in its parent.
struct Placing {
    engine::Vec2 at;
    float scale = 1;
    int z = 0;
};

engine::Rig* addRig(engine::Node* parent, std::string_view file, Placing placing = {});
engine::Rig* addLoopingRig(engine::Node* parent, std::string_view file, std::string_view animation,
                           Placing placing = {});
/// A particle system that removes itself when it has finished.
engine::ParticleSystem* addParticles(engine::Node* parent, std::string_view file, Placing placing);
/// A sprite that waits, hidden, for its action to show it.
engine::Sprite* addHiddenSprite(engine::Node* parent, std::string_view frame, Placing placing);

/// Writes the player's coins into the label of a coin pill.
void showCoinsIn(engine::TextWidget* label);

/// Runs `action` in place of all that the node was doing.
void runInstead(engine::Node* node, const engine::Action& action);
/// Shows a node, and bounces it to where it stands from `offset` away.
void bounceIn(engine::Node* node, engine::Vec2 offset);
