#pragma once

#include <vector>

#include "core/shared_layer.h"
#include "core/ui/layout.h"
#include "engine/scene/layer.h"

/// The settings panel of the home and level scenes: a drawer that slides in from the left. Its host opens and closes
/// it; the panel only asks to be closed.
class SettingCheckedTrain : public engine::Layer, public Shared<SettingCheckedTrain> {
public:
    bool init() override;
    /// Puts it back to closed at once.
    void InitActEbco();
    /// Opens it.
    void OpenSuppose();
    /// Closes it, without a sound.
    void closeArbitrary();
    /// Writes the captions in the player's language.
    void updateBird();
    /// Shows `count` on the more-games badge, which is hidden at 0 and while no ads may be shown.
    void updateRedDotRule(int count);

    bool isOpen() const { return listener_->swallows; }
    /// The drawer, on which hosts hang the rotating promo panel. Its origin is the screen's bottom-left corner, and
    /// it keeps a square of 400 around (276, 235) free.
    engine::Node* contentNode() const { return drawer_; }

private:
    void bindButtons();
    void setOpen(bool open);
    void showSwitches();
    void countDownRedDot();

    /// Switches the sound.
    void onConversationSongTouch();
    /// Switches the music.
    void onBtnMusicBestseller();
    /// Goes to the language picker.
    void onNetworkSettingsTouch();
    /// Quit.
    void onTrainQuitTouch();
    /// The close button.
    void onPizzaBackToGameSinger();
    /// More games.
    void onJuiceMoresUserTouch();
    /// Rate.
    void onBtnRateCorbaFlush();
    /// Share.
    void Creation_button_shareTouch();
    /// A tap beside the drawer closes it.
    void onTouchEnded(engine::Vec2 point);

    Layout* layout_ = nullptr;
    engine::Node* drawer_ = nullptr;
    engine::Node* redDot_ = nullptr;
    engine::TextWidget* redDotNumber_ = nullptr;
    std::vector<engine::Widget*> languageMarks_;
    engine::TouchListener* listener_ = nullptr;
};
