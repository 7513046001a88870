#pragma once

#include "core/ui/popup.h"

/// The popup that lists the farm's stock.
class WarehousePanel : public Popup {
public:
    WarehousePanel();

private:
    /// Both of its buttons.
    void TeacherBtnContainerWarehouseTouch() { closeAndRemove(); }
};
