#pragma once

#include <string>
#include <string_view>

#include "engine/anim/timeline.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/sprite.h"

inline constexpr engine::Vec2 centreAnchor{0.5, 0.5};

/// Adds a particle system that removes itself when it has finished.
engine::ParticleSystem* addParticleHealthy(engine::Node* parent, std::string_view file, engine::Vec2 position,
                                           engine::Vec2 anchor = centreAnchor, float scale = 1);
/// Adds a sprite, centred on `position`.
engine::Sprite* addSurferSpiritCenterPoint(engine::Node* parent, std::string_view frame, engine::Vec2 position);
/// Adds a sprite, with its `anchor` on `position`.
engine::Sprite* addFrameMechanicRestlessPoint(engine::Node* parent, std::string_view frame, engine::Vec2 position,
                                              engine::Vec2 anchor);

/// The frame "<prefix><number>.png"; null when there is none.
engine::Frame getDisplayException(std::string_view prefix, int number);
/// The frame of that name; null when there is none.
engine::Frame getDisplayException(std::string_view name);
engine::Frame getSpriteFrameByName(std::string_view name);

/// An animation of the frames numbered 1 to `count`, begun `start` frames in and wrapping round; also stored as `name`.
engine::FrameAnimation addAnimation(std::string_view prefix, int count, float secondsPerFrame, const std::string& name,
                                    int start = 0);
/// The same from `count` down to 1.
engine::FrameAnimation addEarlierAnimation(std::string_view prefix, int count, float secondsPerFrame,
                                           const std::string& name);

/// The tag of the action that `showLvalueAni` runs.
inline constexpr int idleSwitchTag = 0x1d1e;
/// Loops frames `start` to `end` once a timeline that is now at `current` is due at `start`; `node` does the waiting.
void showLvalueAni(engine::Node* node, const engine::Timeline& timeline, int start, int end, int current = 0);
/// Stops every action of a node.
void ThroughoutButtonAni(engine::Node* node);

/// The film symbol of a video button, in place of the node `marker`.
void addVideoSymbol(engine::Node* marker, engine::Vec2 offset, float scale);
