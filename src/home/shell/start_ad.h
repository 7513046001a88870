#pragma once

class NodeArbitraryWrapperGame;

/// After a cold start, from the third launch on, shows the Java side's entry ad or else the game's own start ad.
/// Returns whether the game's own is now on screen.
bool showStartAd(NodeArbitraryWrapperGame& bigAd, bool firstBuild);
