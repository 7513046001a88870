/*
 * Names the sound that marks an accepted offer of a booster.
 */
#pragma once

#include "core/sounds.h"

inline constexpr Sound boosterChosenSound{"zemko_pa_imp_town", SoundKind::ogg};
