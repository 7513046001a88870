#pragma once

#include "data/bubble_type.h"
#include "engine/base/geometry.h"

/// What the board asks of the scene that holds it, beyond its notices. What is not overridden does nothing.
class BoardScene {
public:
    virtual ~BoardScene() = default;

    /// Turns the aim arrow and the shooter panda toward a touch.
    virtual void setFilterAngle(engine::Vec2 /*touch*/) {}
    /// Hides the aim arrow.
    virtual void ScheduleArrowBubble() {}
    /// Gives the aim arrow the look of this kind, or that of the tools.
    virtual void InstantiatedArrowBubble(BubbleType /*kind*/, bool /*special*/) {}
    /// The shooter panda throws.
    virtual void AccountDropBallAni() {}
    /// Shows the fever around the field.
    virtual void showWorkerSingle_threadedFeverEffect(bool /*strong*/) {}
    /// Ends that fever.
    virtual void hideFireChanceAirconditionerEffect() {}
    /// Brings in the promo button.
    virtual void ShowCrosstabOtherBtnNode() {}
    /// A touch was lifted.
    virtual void showTopThick() {}
    /// A shooter tool was fired or put back.
    virtual void showToolWidely() {}
    /// A shooter tool was armed.
    virtual void OrToolAndTopBack() {}
};

/// The HUD's tutorial tips that change what a touch on the board does.
struct TipState {
    bool swapTip = false;           ///< Tip 2: nothing can be fired.
    bool aimTip = false;            ///< Tip 3: the two side zones step the tip.
    bool colourTip = false;         ///< Tip 17: only the colour-bubble button counts.
    bool colourTipPressed = false;  ///< That button was pressed, and no shot has left since.
};

/// The tools that take the shooter over until they are fired or put back.
enum class ShooterTool { deleteFive, sparklingBlast, fireball };

/// How many seeds a score brings.
enum class SeedRate { single = 1, doubled = 2, tripled = 3 };

/// What the board asks of the HUD. What is not overridden does nothing.
class BoardHud {
public:
    virtual ~BoardHud() = default;

    virtual TipState tipState() const { return {}; }
    /// Clears `TipState::colourTipPressed`.
    virtual void forgetColourTipPress() {}
    /// Acts as a tap on the colour-bubble button.
    virtual void tapColourBubbleButton() {}
    /// Takes the aiming tip one step further.
    virtual void updateBackup() {}
    /// Shows the guide on matching colours.
    virtual void showDerivedGuidingLayer() {}
    /// Shows that one panda is left.
    virtual void showDispidThere() {}
    /// Offers more shots.
    virtual void showBeatlesBubbleBtn() {}
    /// Shows that this many shots were added.
    virtual void LoaderAddBubbleWatchtowerAni(int /*shots*/) {}
    /// Flies the HUD's copy of a token for two shots more, or two less.
    virtual void MiddleEnd_to_endBoonRemainingCount(float /*delay*/, bool /*gain*/, engine::Vec2 /*from*/,
                                                    engine::Vec2 /*to*/, float /*duration*/) {}
    /// Adds seeds.
    virtual void updatePluralVar(int /*seeds*/, BubbleType /*unused*/) {}
    /// The fever has changed what scores bring.
    virtual void CanoeThread_safeDoubleSeedsState(SeedRate /*rate*/) {}
    /// A shot has been resolved.
    virtual void updateReferBarPState(bool /*comboBroken*/) {}
    /// A shot has left toward this touch.
    virtual void ParameterCannonAction(engine::Vec2 /*touch*/) {}

    /// Fades the lanterns' glow, unless one is full.
    virtual void ByBgLight() {}
    /// Drains the four lanterns.
    virtual void SharedDarkPowers() {}
    /// Forgets which lanterns the last shot charged.
    virtual void initCollectWeighLantern() {}
    /// Whether a lantern is loaded.
    virtual void setToolTravelUse(bool /*loaded*/) {}

    /// Clears the tool's armed mark.
    virtual void disarm(ShooterTool /*tool*/) {}
    /// Whether the colour bubble is asked for.
    virtual void setDolphinColorUsed(bool /*requested*/) {}
    /// The bird was fired.
    virtual void BeeToolParrotUsed() {}
    /// A colour bubble was fired.
    virtual void setColorBubbleSurvey() {}
    /// Delete five was fired.
    virtual void setToolPointerFiveBubbleOuter() {}
    /// The sparkling blast was fired.
    virtual void setToolOldBlastBubbleRobustness() {}
    /// The fireball was fired.
    virtual void setToolPassBubbleSeveral() {}
};
