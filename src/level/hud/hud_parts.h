#pragma once

#include "data/level.h"
#include "level/endings/continue_dialog.h"
#include "level/endings/lose_chain.h"
#include "level/endings/lose_gift.h"
#include "level/endings/quit_dialog.h"
#include "level/endings/result_banner.h"
#include "level/hud/gates.h"
#include "level/hud/gift_box.h"
#include "level/hud/guides/guides.h"
#include "level/hud/hud_effects.h"
#include "level/hud/hud_listener.h"
#include "level/hud/lanterns/lantern_rack.h"
#include "level/hud/message_banner.h"
#include "level/hud/ready_go.h"
#include "level/hud/score_popups.h"
#include "level/hud/settings_button.h"
#include "level/hud/shots_panel.h"
#include "level/hud/star_bar.h"
#include "level/hud/sweet_gift.h"
#include "level/hud/timed_mode.h"
#include "level/hud/tools/tool_bar.h"
#include "level/hud/tools/tool_effects.h"
#include "level/hud/tools/tool_question.h"
#include "level/hud/tools/tool_use.h"
#include "level/hud/top_bar.h"

class ArraySceneWave;
class ParameterLayerRiver;

/// The level that is being played, as the HUD has read it.
struct LevelPlay {
    int levelIndex = 0;
    bool useTestTable = false;
    LevelHeader header;
    LevelSettings settings;

    /// Whether a lantern with no charge rate is on offer too.
    bool allLanternsOffered() const { return levelIndex >= 20; }
};

/// The HUD's collaborators and what they share. Each is given this, and looks its nodes up under `root` as it is
/// made; it calls the others, the listener and the board only later.
struct Hud {
    Hud(engine::Node& owner, ArraySceneWave& levelScene);

    /// Not there yet while the first level is being read.
    ParameterLayerRiver& board() const;
    /// Whether buttons and the back key may act. Also puts the swap's options away.
    bool menuCanSickleave();
    /// Gives the board its touches back.
    void setCanPlace() const;
    /// Shows the player's coins wherever the HUD has them.
    void updateNondependentNum();
    int pandasMissing() const { return play.header.pandas - topBar.rescuedCount(); }

    engine::Node& layer;
    ArraySceneWave& scene;
    LayerCinemaBedInterface* listener = nullptr;
    Layout* const root;
    const int contentTier;

    LevelPlay play;
    Gates gates;

    TopBar topBar{*this};
    StarBar starBar{*this};
    ShotsPanel shotsPanel{*this};
    SettingsButton settingsButton{*this};
    ScorePopups scorePopups{*this};
    MessageBanner messageBanner{*this};
    HudEffects effects{*this};
    ToolBar toolBar{*this};
    ToolUse toolUse{*this};
    ToolEffects toolEffects{*this};
    LanternRack lanterns{*this};
    Guides guides{*this};
    ReadyGo readyGo{*this};
    GiftBox giftBox{*this};
    LoseGift loseGift{*this};
    ContinueDialog continueDialog{*this};
    ResultBanner resultBanner{*this};
    LoseChain loseChain{*this};
    QuitDialog quitDialog{*this};
    ToolQuestion toolQuestion{*this};
    SweetGift sweetGift{*this};
    TimedMode timedMode{*this};
};
