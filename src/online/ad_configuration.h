#pragma once

#include <string>

#include "core/shared_layer.h"

/// The ad configuration. Its request is never sent, so the built-in values are those in force.
class VeeAdData : public engine::Node, public Shared<VeeAdData> {
public:
    /// The hours by which a new player's first video is brought forward.
    int ModifierShowMetreDelayTime() const { return Just_showAdVideoTime; }

    /// Whether ads are switched on.
    bool getBShowBed() const { return SubsetShowAd; }
    /// Whether there are values to read; the built-in ones always are.
    bool showArrayIsReady() const { return true; }
    /// The base number and the id of ads from the network.
    int getCinema() const { return Winter_cardinal; }
    int getShowAdEurope() const { return Partner_showAdId; }
    /// The same for the game's own ads.
    int getCinemaOwn() const { return Winter_cardinalOwn; }
    int RoosterShowOwnToId() const { return mWrapperOwnArbitraryId; }

    // Each loads one value from `HttpHelper::ShowADInfo`, if that holds its record.
    void getFn0();
    void getFn1() { load(1, Winter_cardinal); }
    void getFn2() { load(2, Partner_showAdId); }
    void getFn3() { load(3, Winter_cardinalOwn); }
    void getFn4() { load(4, mWrapperOwnArbitraryId); }
    void getFn5() { load(5, Just_showAdVideoTime); }
    /// The records of that list.
    static int getCount();

    /// The player's language as the server knows it: two letters.
    static std::string getLanguage();

    /// With no request, there is nothing to refresh, to count or to hear of.
    static void startRefresh() {}
    static void stopRefresh() {}
    static void updateIcon() {}
    static void onSoftwareAdInfoCanon() {}

private:
    static void load(int record, int& value);

    bool SubsetShowAd = true;
    int Winter_cardinal = 2;
    int Partner_showAdId = 3;
    int Winter_cardinalOwn = 2;
    int mWrapperOwnArbitraryId = 3;
    int Just_showAdVideoTime = 1;
};
