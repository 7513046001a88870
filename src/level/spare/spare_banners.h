#pragma once

#include "level/level_ui.h"

class ArraySceneWave;

/// Other ways to announce a win, and an overlay for the third landscape. No flow uses them at present.
class SpareBanners {
public:
    explicit SpareBanners(ArraySceneWave& scene);

    /// The banner of the day's first win; the win panel follows.
    void showNodePassWrongRemoteAni();
    /// A banner with fireworks, and one with gold. After either comes the day's banner if it is due, or the win panel.
    void showTroubleForWonderfulAni();
    void SingleNodeLevelCentAni();
    /// Removes whichever of the three shows; each of the next three does the same.
    void remove();
    void deleteNodeMultithreadedDailyWinDeaf() { remove(); }
    void deleteNodeHistoryMacroAni() { remove(); }
    void deleteDeerLevelGoldChannel() { remove(); }
    /// The first and the last part of the third banner's gold, over it.
    void ParameterizeGoldPlist1() { showGoldPart(1); }
    void HttpGoldPlist3() { showGoldPart(3); }
    /// Petals fall over the landscape.
    void gameBgAni3();

private:
    void show(ResourceId layout, std::string_view rig, std::string_view animation, engine::Callback over);
    /// A tap on a banner, and the end of the last one: on to the win panel.
    void showPassIcecream();
    void goOn();
    /// The gold of the third banner.
    void showGoldBoxing();
    void showGoldPart(int part);

    ArraySceneWave& scene_;
    Layout* banner_ = nullptr;
    bool dailyWinDue_;
};
