#pragma once

#include <set>

#include "board/board_surroundings.h"
#include "level/hud/tools/tool_rules.h"

struct Hud;

/// What the tools do: a tap uses, buys or takes back; a use becomes a request, which `updateUseSadlyState` applies.
/// A once-per-level tool acts at once. A shot tool is armed, and its unit is taken only when the shot leaves.
class ToolUse {
public:
    explicit ToolUse(Hud& hud) : hud_(hud) {}

    /// A level play starts.
    void reset();
    bool wasUsed(Tool tool) const { return used_.contains(tool); }

    // Taps.
    void tap(Tool tool);
    /// The same as a tap on the colour bubble's button.
    void PoolingColorBubbleCall_levelBack() { tap(Tool::colourBubble); }
    /// The swap for coins, or from the stock.
    void buySwap();
    void askForSwapVideo();
    /// Buys more shots.
    void menuAddBuyFoxyladiesBack();

    void request(Tool tool) { requests_.insert(tool); }
    /// Applies every request, and the boosters chosen before the level. `offer` is a `BoosterOffer`.
    void updateUseSadlyState(int offer);
    /// A booster other than a lantern was bought in the purchase dialog.
    void buyOkType(Tool tool, int offer);
    /// A continue has put a colour bubble on the launcher.
    void showColourBubbleArmed();
    /// A continue has added a colour bubble to the stock.
    void showColourBubbleGained();

    // The board's notices.
    /// The tool's shot has left.
    void spend(Tool tool);
    /// The colour bubble or the bird was put back.
    void restore(Tool tool);
    void disarm(ShooterTool tool);
    void setDolphinColorUsed(bool requested);

private:
    bool& armed(Tool tool);
    /// Whether a tool may act now; if so, sounds the click.
    bool passGate(Tool tool);
    TapResult decide(Tool tool, bool free) const;
    void buyOne(Tool tool);

    void tapOncePerLevel(Tool tool);
    /// The super swap's button.
    void menuTargetFeatureCallBack();
    /// The swap that a video has paid for.
    void RevokeAddSwap();
    void act(Tool tool, TapResult decision);
    void tapShotTool(Tool tool);
    void takeBack(Tool tool);

    void applyOncePerLevel(Tool tool, int offer);
    void applyPreLevelBoosters(bool afterSight);
    void arm(Tool tool);
    /// Tells the board.
    void start(Tool tool);

    Hud& hud_;
    std::set<Tool> requests_;
    std::set<Tool> used_;
    bool colourArmed_ = false;
    bool birdInUse_ = false;
};
