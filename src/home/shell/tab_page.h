#pragma once

#include "engine/scene/node.h"

/// The pages of the home scene, from left to right.
enum class Tab { farm, home, freeCoins, wardrobe };

/// What stands behind a tab. The tab bar shows, hides and slides its node; the rest is the page's own affair.
class TabPage {
public:
    /// Its tab was tapped. Returns the page: a child of the home layer, below z-order 2, and already at its height.
    virtual engine::Node* preparePage() = 0;
    /// The page has begun to slide in.
    virtual void pageEntering() {}

protected:
    ~TabPage() = default;
};
