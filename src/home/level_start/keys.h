#pragma once

#include "core/key_value.h"

struct LevelStartKey {
    static constexpr IntKey boosterVideoStamp{"data_entity"};  ///< When the booster video last paid.
    static constexpr IntKey giftVideosToday{"role_door"};
    static constexpr IntKey openings{"play_show_double_seeds_times"};
    static constexpr BoolKey offersTwoBubbles{"bNewBtnPlay"};  ///< In place of the gift video.
    // The guides to the offers that are switched off have been shown.
    static constexpr BoolKey watchGuideShown{"bShowSuperAimGuide"};
    static constexpr BoolKey openFreeGuideShown{"bShowPlayWatch"};
};
