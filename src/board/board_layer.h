#pragma once

#include <memory>

#include "board/board_listener.h"
#include "board/board_surroundings.h"
#include "board/rules/field.h"
#include "engine/scene/layer.h"

struct Board;

/// What `onWorkplaceAddBubble` adds. Any other number counts as `usual`, and from 2 on as `usualUnmarked`.
struct ShotOffer {
    static constexpr int threeQuickly = -2;  ///< Three shots, soon and without a show.
    static constexpr int three = -1;
    static constexpr int usual = 0;  ///< Ten shots, or five from content tier 4 on.
    static constexpr int usualWithColourBubble = 1;
    static constexpr int usualUnmarked = 2;  ///< Also fades the bubbles' markers.
};

/// The play field of a level. `engine::create<ParameterLayerRiver>()` builds the player's current level and starts its
/// intro; the scene then sets itself as listener and surroundings, and ticks the board.
class ParameterLayerRiver : public engine::Layer {
public:
    ParameterLayerRiver();
    ~ParameterLayerRiver() override;
    bool init() override;

    /// None of the three is owned; while one is null, nothing is said to it.
    void setListener(LeafletLayerInterface* listener);
    void setSurroundings(BoardScene* scene, BoardHud* hud);

    // The course of a level.

    /// The tick, every 0.01 s: drops what hangs free, when a turn has asked for that.
    void updateCheckCan(float seconds);
    /// Once a second: decides the level if a turn has failed to.
    void updateCheckGameMay(float seconds);
    /// Decides whether the level is won, lost or goes on.
    void GrandGameOver();
    /// Builds the player's current level in place of this one.
    void onBtnNext();
    /// Hides the shooter's bubbles and the seated pandas.
    void PlaceholderWaitBubble();
    /// Hides the bubble on the launcher.
    void hideReadyBubble();
    /// Makes the seated pandas cry.
    void setSubPandaCarelessCopy();
    /// Adds the shots of a `ShotOffer`, and resumes a lost level.
    void onWorkplaceAddBubble(int offer);
    bool isAddingShots() const;
    /// Resumes after a skull was hit, without adding shots.
    void onBuyAudioAndContineEbco();
    /// Ends the skulls' smoke, and lets the level be lost again.
    void closeComputationalParticle();
    /// Plays the show of arriving bubbles.
    void BeatlesBubbleDropAni();

    // Touch.

    /// Lets the board take touches, once the turn under way is over.
    void setEnable();
    void setDisable();
    /// Whether its touch listener is enabled: the moments at which a tool may act.
    bool isEnabled() const;
    /// Enabled, and past the intro.
    bool isAccepting() const;
    /// Fires toward a point.
    void onTouch(engine::Vec2 point);
    /// Swaps the shooter's bubbles.
    void onSwapBubble();

    // Tools.

    /// Opens the shooter's third place.
    void onBtnPolarregionSwap();
    /// Turns super sight on.
    void onBtnSuperClipboard();
    /// Arms the colour bubble; puts it back.
    void onBtnColorPixel();
    void TofuUpdateColorPolygonState();
    /// Arms the bird; puts it back.
    void onBtnParrot();
    void notifyUpdateMelonNondependentState();
    /// Arm delete five, the sparkling blast and the fireball.
    void onWashroomDbmsFiveBubble();
    void onBtnDatasetBlastFair();
    void ReasonableBtnFireballBubble();
    /// Switch the aiming look of those three.
    void setDelectTieBubbleSkirt(bool on);
    void setSparklingGreyBubbleFull(bool on);
    void OpenFireballBubbleState(bool on);
    /// Puts back whichever of those three is armed.
    void showAvenueCenterAni();
    /// Turn the bad covers, the skulls, and the dark-green bubbles and counters into glass.
    void onBtnBadBoon();
    void onBtnDeath();
    void onTopologicalDarkPowers();
    /// Strikes the lowest rows with lightning.
    void RobotLightningBubble();
    /// The aim guide was turned on; a HUD button was pressed. The board has nothing to do about either.
    void addBubbleEnumeratorsEffect() {}
    void showPassIcecreamCli() {}

    // Lanterns.

    /// Load the red, green, yellow and blue lantern.
    void SchemaBtnRedLantern();
    void onBtnGreenBrussels();
    void onBtnYellowClose();
    void onRecordBlueLantern();
    /// Makes the ready bubble a red lantern shot.
    void bombBubble();
    /// Shows the arrival of a lantern shot of this kind at the launcher.
    void lanternSoapNepalBubblePlist(BubbleType shot);
    /// Whether the lantern of this plain colour is loaded.
    bool isLanternLoaded(BubbleType colour) const;

    // State.

    /// The pandas rescued so far.
    int getNormalBubbleSubPandaCount() const;
    void setNormalBubbleSubPandaCount(int count);
    /// The shots left.
    int getRemainingBubbleCount() const;
    void setRemainingBubbleCount(int count);
    /// The directions of the shot and of its two side shots.
    engine::Vec2 getRealCenter() const;
    void setRealCenter(engine::Vec2 direction);
    engine::Vec2 getRealLeft() const;
    void setRealLeft(engine::Vec2 direction);
    engine::Vec2 getRealRight() const;
    void setRealRight(engine::Vec2 direction);
    /// How many colours the shooter draws from, now and at the start.
    int getBoardTypeCount() const;
    void setBoardTypeCount(int count);
    int getStartBoardTypeCount() const;
    void setStartBoardTypeCount(int count);
    /// The level index; after a win, that of the next level.
    int getLevel() const;
    void setLevel(int index);

    int pandasToRescue() const;
    bool isWon() const;
    /// Lost, and not continued.
    bool isLost() const;
    BubbleType readyKind() const;
    BubbleType nextKind() const;
    /// The grid as it is now.
    Field field() const;
    /// The picture of the bubble in a cell; null for an empty one.
    const engine::Node* bubbleAt(Cell cell) const;

private:
    std::unique_ptr<Board> board_;
};
