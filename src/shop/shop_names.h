#pragma once

#include "core/text/ids.h"

/// The nodes that most of the shops' layouts have.
struct ShopNode {
    static constexpr ResourceId closeButton{45}, title{47}, description{96};
    static constexpr ResourceId okButton{53}, okCaption{88};
    static constexpr ResourceId buyButton{20}, number{12};
    static constexpr ResourceId coinHeader{135}, coinHeaderButton{11};
};

struct ShopText {
    static constexpr TextId ok{11}, success{212}, videosUsedUp{299};
    /// A number of hours, short.
    static constexpr TextId hours{488};
};
