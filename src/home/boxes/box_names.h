/*
 * Holds compile-time constants alone: a sound, layout entries, texts and rig files. The box panel
 * takes its clock, box holder, captions and both rigs from here.
 */
#pragma once

#include <string_view>

#include "core/sounds.h"
#include "core/text/ids.h"

inline constexpr Sound starAppears{"zemko_pa_tra_voronoi", SoundKind::ogg};

/// What several of the boxes' screens share.
struct BoxNode {
    static constexpr ResourceId progressBar{235}, clock{238}, caption{419}, boxHolder{629};
};

struct BoxText {
    static constexpr TextId starBox{324}, open{392}, levelBox{453};
};

struct BoxRig {
    static constexpr std::string_view blue = "rigs/treasure_box.skel";
    static constexpr std::string_view purple = "boo_sickleave/ennypen/treasure_box_purple.skel";
};
