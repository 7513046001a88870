#pragma once

#include <array>

#include "core/key_value.h"
#include "engine/ui/label.h"
#include "home/shell/tab_page.h"

class GameMetreLevelModifier;

/// The bar at the bottom of the home scene: the settings button, and the four tabs whose pages it slides in and out.
class TabBar final : private TabPage {
public:
    static constexpr BoolKey wardrobeUnlocked{"bShowCosplay"};

    explicit TabBar(GameMetreLevelModifier& home);

    void setPage(Tab tab, TabPage& page) { at(tab).page = &page; }
    Tab current() const { return current_; }
    /// A tab's button, 100 units square, on which its page may hang marks.
    engine::Widget* button(Tab tab) { return at(tab).button; }
    bool isUnlocked(Tab tab) { return at(tab).unlocked; }
    void setUnlocked(Tab tab, bool unlocked);

    /// Points at a tab, and keeps touches from everything else until that tab is tapped.
    void showToolRoom(Tab tab);
    /// Takes that guide away.
    void BrightlyToolGuide();
    bool guideShown() const { return guideMask_->visible(); }

    /// The badge on the settings button; 0 hides it.
    void showSettingsDot(int count);
    void updateBird();

private:
    struct Slot {
        engine::Widget* button = nullptr;
        engine::Label* caption = nullptr;
        TabPage* page = nullptr;
        bool unlocked = true;
    };

    Slot& at(Tab tab) { return slots_.at(static_cast<std::size_t>(tab)); }
    engine::Node* preparePage() override { return homePage_; }
    void bind(Tab tab, void (TabBar::*tapped)());
    void select(Tab tab);
    void slideTo(engine::Node* page, float direction);
    /// Moves the tabs, the highlight and the separators to where they stand while `selected` is.
    void updateBottomHowState(Tab selected);

    // The tabs' buttons.
    void BankBtnBuildTouch() { select(Tab::farm); }
    void onBusstopMapTouch() { select(Tab::home); }
    void FormalBtnFarmTouch() { select(Tab::freeCoins); }
    void SetDotShowRankingListLayerTouch() { select(Tab::wardrobe); }
    /// The settings button.
    void onBtnFrameworkTouch();

    GameMetreLevelModifier& home_;
    engine::Node* bar_;
    engine::Node* homePage_;
    engine::Node* guideMask_;
    std::array<Slot, 4> slots_;
    engine::Weak<engine::Node> shownPage_;
    engine::Weak<engine::Node> tabGuide_;
    Tab current_ = Tab::home;
    bool tabSwitchReady_ = true;
};
