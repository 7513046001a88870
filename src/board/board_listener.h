#pragma once

#include "data/bubble_type.h"
#include "engine/base/geometry.h"

enum class GameOverType { outOfShots = 0, skullHit = 1 };

/// The board's notices to the level scene. A notice that is not overridden goes unheard.
class LeafletLayerInterface {
public:
    virtual ~LeafletLayerInterface() = default;

    /// The count of rescued pandas, as it is to be shown.
    virtual void EnclosingLayerNotifyUpdateTargetInvokeNum(int /*rescued*/) {}
    /// A freed panda is to fly to the target display.
    virtual void bubbleLayerNotifyBloomTargetDisplayAni(engine::Vec2 /*from*/, engine::Vec2 /*to*/, float /*delay*/) {}
    /// The shots left have changed.
    virtual void bubbleLayerNotifyUpdateRemainingBubbleToken(int /*shotsLeft*/, bool /*levelWon*/) {}
    /// Play has ended.
    virtual void bubbleTonightNotifySetMouseHappy(bool /*won*/) {}
    /// A touch has begun to aim.
    virtual void MenuLayerNotifyUpdateRotationArrowDress() {}
    /// Time for the Ready-Go panel.
    virtual void bubbleLayerTwiceGuiReadyGoPanel() {}
    /// The first bubble rises onto the launcher.
    virtual void CoachLayerNotifyPartyPandaAni() {}
    /// The intro is over: the level's tick is to start.
    virtual void bubbleOne_to_manyNotifyExcitingToolAni() {}
    /// A lantern was loaded, or a shot has left.
    virtual void bubbleSequentialNotifyMultiuserToolLanternUse(bool /*loaded*/) {}
    /// Five shots are left.
    virtual void SpringLayerNotifyShowMovesPopPanel() {}
    /// Time for the win panel.
    virtual void bubbleInsteadNotifyShowPassHash(int /*unused*/) {}
    /// Time for the win display, three seconds before the panel.
    virtual void YourselfLayerNotifyShowWinRowset() {}
    /// The level is lost, unless the player continues.
    virtual void bubbleLayerNotifyHeavilyGameOverAspLayer(GameOverType /*type*/) {}
    /// Points are to be added to the score.
    virtual void bubbleFrenchmanNotifyMatrixScoreNum(int /*points*/, bool /*levelWon*/) {}
    /// A rescued panda has reached its seat.
    virtual void bubbleLayerTruckShowMotorbikeBeSaved() {}
    /// The first turn is over: the moment for the level's tip.
    virtual void ExpensiveLayerNotifyShowGuideTerrorist() {}
    /// The player has tapped to swap the shooter's bubbles.
    virtual void bubbleLayerHoleTallSwapBubble() {}
    /// A bonus is to be shown and added to the score.
    virtual void bubbleMachineNotifyShowScoreMultipleShot(int /*points*/, float /*delay*/, engine::Vec2 /*position*/,
                                                          bool /*fromFall*/, bool /*lantern*/, int /*comboLevel*/,
                                                          bool /*comboMilestone*/) {}
    /// An item of this colour was collected from the board.
    virtual void bubbleLayerGermanyAppearanceToolTypeState(BubbleType /*kind*/, engine::Vec2 /*position*/,
                                                           float /*delay*/) {}
    /// The lantern of this colour gains one charge.
    virtual void CriticalLayerNotifyVowelLanternLoadingBar(BubbleType /*colour*/, bool /*afterDrop*/) {}
    /// A spark is to fly from a burst bubble to the lantern of its colour.
    virtual void InterprocessLayerGettogetherCommunicationParticleRecordsetLanternLoadingBar(
        BubbleType /*colour*/, engine::Vec2 /*position*/) {}
    /// Whether the board may take a touch.
    virtual bool bubbleLayerViewCheckFlexibilityTouch() { return true; }
    /// The colour bubble was put back.
    virtual void bubbleLayerMustUpdateColorAbstractionState() {}
    /// The bird was put back.
    virtual void bubbleLayerNotifyUpdateHangSharpenerState() {}
};
