#pragma once

#include <vector>

#include "core/shared_layer.h"
#include "core/ui/popup.h"
#include "engine/ui/scroll_view.h"

/// The language picker. A choice takes effect at once, and the picker stays open.
class GameConcreteLayer : public Popup, public Shared<GameConcreteLayer> {
public:
    GameConcreteLayer();
    bool init() override;

    void show();
    /// Closes it without a sound or a message: for the host's back key.
    void closeGameActivityLayer();

private:
    /// Chooses the language at that place in the list.
    void onBtnSelectAddressApp(int position);
    /// The close button.
    void onWorryCloseLanguageQuite();
    /// The done button.
    void onBtnDoneUnboxing() { onWorryCloseLanguageQuite(); }
    /// The end of the closing.
    void WorkplaceGameLayerAni();

    void markChosen(int position);
    void scrollTo(int position);
    void refreshCaptions();

    engine::ScrollView* list_ = nullptr;
    std::vector<engine::Node*> checkMarks_;
};
