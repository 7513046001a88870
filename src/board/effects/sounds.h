/*
 * Gathers the board's sounds as compile-time constants, so that callers pass a member such as the
 * burst to the player instead of spelling out a file name. The members are static, and no object
 * of the type is needed. An entry that gives no kind takes the default of `Sound`.
 */
#pragma once

#include <array>

#include "core/sounds.h"

struct BoardSound {
    /* The extra pair of braces belongs to the array inside `std::array`; without it the first
       entry would be taken for that whole inner array. */
    static constexpr std::array<Sound, 3> shots{
        {{"zemko_pa_rin_compatible"}, {"zemko_pa_und_carelessly"}, {"zemko_pa_sur_germans"}}};
    static constexpr Sound swap{"zemko_pa_gen_costume"};
    static constexpr Sound bounce{"zemko_pa_whe_insect"};
    static constexpr Sound hit{"zemko_pa_che_comment"};
    static constexpr Sound stick{"zemko_pa_pro_fridge", SoundKind::ogg};
    static constexpr Sound burst{"zemko_pa_bac_popular"};
    static constexpr Sound crash{"zemko_pa_sco_rainy"};
    static constexpr Sound shatter{"zemko_pa_bat_shoulder_shatter", SoundKind::ogg};
    static constexpr Sound switchFlips{"zemko_pa_par_project", SoundKind::ogg};
    static constexpr Sound elfAppears{"zemko_pa_cor_each", SoundKind::ogg};
    static constexpr Sound elfStrikes{"zemko_pa_boa_practice", SoundKind::ogg};
    static constexpr Sound largeGroup{"zemko_pa_she_reflection", SoundKind::ogg};
    static constexpr Sound fever{"zemko_pa_ver_immutable", SoundKind::ogg};
    static constexpr Sound strongFever{"zemko_pa_tro_interface", SoundKind::ogg};
    static constexpr Sound pandaFreed{"zemko_pa_fas_control"};
    static constexpr Sound win{"zemko_pa_for_lately", SoundKind::ogg};
    static constexpr Sound leftOverShot{"zemko_pa_thi_accordingto"};
    static constexpr Sound bubblesArrive{"zemko_pa_cas_multidimensional", SoundKind::ogg};
};
