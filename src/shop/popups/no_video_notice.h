#pragma once

#include "core/host_scene.h"
#include "core/ui/popup.h"

/// Tells that no video can be shown. It opens as it is made, and removes itself when it has closed.
class NoVideoNotice : public Popup {
public:
    explicit NoVideoNotice(NoVideoReason reason);
};
