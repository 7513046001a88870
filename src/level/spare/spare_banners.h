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
    /// Removes whichever of the three shows.
    void remove();
    /// Petals fall over the landscape.
    void gameBgAni3();

private:
    void show(ResourceId layout, std::string_view rig, std::string_view animation, engine::Callback over);
    /// A tap on a banner, and the end of the last one: on to the win panel.
    void showPassIcecream();
    void goOn();
    /// The gold of the third banner.
    void showGoldBoxing();

    ArraySceneWave& scene_;
    Layout* banner_ = nullptr;
    bool dailyWinDue_;
};
