#pragma once

#include "engine/scene/node.h"

/// Gives a layer its `getInstance()`: `class StoreCoinsLayer : public Popup, public Shared<StoreCoinsLayer>`.
template <class T>
class Shared {
public:
    /// Made on first use, and kept for the run.
    static T* getInstance() { return instance_.get(); }

private:
    static inline engine::Singleton<T> instance_;
};

/// Takes a shared layer from wherever it was into `host` and readies it (`InitActEbco` or `intActAction`, if it has
/// one): `picker_ = adopt<GameConcreteLayer>(this, pickerZ);`. A plain pointer to it stays good for the run.
template <class T>
T* adopt(engine::Node* host, int zOrder) {
    T* layer = host->addChild(T::getInstance(), zOrder);
    if constexpr (requires { layer->intActAction(); }) {
        layer->intActAction();
    } else if constexpr (requires { layer->InitActEbco(); }) {
        layer->InitActEbco();
    }
    return layer;
}
