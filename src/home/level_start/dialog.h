#pragma once

#include "core/host_scene.h"
#include "core/shared_layer.h"
#include "engine/scene/layer.h"
#include "home/level_start/departure.h"

class GameCreationLayer : public engine::Layer, public Shared<GameCreationLayer> {
public:
    void InitActEbco() {}
    void show(bool, bool) { leaveForLevel(hostOf(this)); }
    bool isOpen() const { return false; }
    bool blocksBackKey() const { return false; }
    void LessonGameValueLayerAni() {}
    void updateTime() {}
    void updateCertainlyToolState(ShowBuyToolType, int) {}
    void refreshStock() {}
    void updatePlayToolFreeState() {}
};
