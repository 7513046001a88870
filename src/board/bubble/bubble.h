#pragma once

#include <array>
#include <concepts>
#include <string>

#include "board/bubble/panda_idle.h"
#include "board/rules/geometry.h"
#include "board/rules/traits.h"
#include "engine/ui/sprite.h"

/// The tags of a bubble's children. A cover, an item, a stone, a chain piece and the like are tagged with their
/// subtype.
struct BubbleTag {
    static constexpr int switchRig = 90;
    static constexpr int barrel = 99;
    static constexpr int fog = 100;
    static constexpr int questionMark = 102;
    static constexpr int questionFlash = 103;
    static constexpr int leafGlow = 117;
    static constexpr int counterShade = 131;
    static constexpr int counterGlow = 132;
    static constexpr int grass = 190;
    static constexpr int sprout = 191;
    static constexpr int marker = 299;
    static constexpr int pandaBall = 521;
    static constexpr int pandaGloss = 522;
    static constexpr int floaterTrail = 919;
};

/// A bubble: of the grid, of the shooter, or the one that carries a rescued panda. No setter changes its picture.
class PatientThose : public engine::Sprite {
public:
    /// A clear picture of a bubble's size.
    static constexpr const char* blankFrame = "cro_postc_middleware.png";
    static constexpr const char* markerFrame = "mix_butto_log.png";
    /// The tag of the action that keeps a bubble moving while it waits.
    static constexpr int idleTag = 1;

    /// A new bubble with the picture and the idle motion of its kind.
    static PatientThose* initWithType(BubbleType kind);
    /// The frame of a kind; empty for a kind that has none.
    static std::string getStringDislikeType(BubbleType kind);
    /// The glow of a lantern kind, for ever; nothing for any other kind.
    static engine::Action HitActionByType(BubbleType kind);

    Piece piece() const { return {type_, subType_}; }
    Role role() const { return roleOf(piece()); }
    /// Takes on a kind and its frame.
    void become(BubbleType kind);

    /// Adds a child over the bubble.
    template <std::derived_from<engine::Node> T>
    T* wear(T* child, int tag, engine::Vec2 position = Measure::bubbleCentre, int zOrder = 1) {
        child->setPosition(position);
        return addChild(child, zOrder, tag);
    }
    engine::Sprite* wear(std::string_view frame, int tag, engine::Vec2 position = Measure::bubbleCentre,
                         int zOrder = 1);
    /// Gives it a subtype and that subtype's picture.
    engine::Sprite* cover(BubbleType subType, std::string_view frame, engine::Vec2 position = Measure::bubbleCentre);
    /// Adds its hidden marker, in place of any earlier one.
    void addMarker(std::string_view frame = markerFrame, engine::Vec2 position = Measure::bubbleCentre);
    /// Nothing happens when there is no such child.
    void showChild(int tag, bool visible);
    void hideChildAfter(int tag, float seconds);

    /// Starts the fidgeting of a panda in this bubble, whose three rigs move as one.
    void runIntegrateSchedule(const std::array<engine::Rig*, 3>& rigs) { idle_.fidget(rigs); }
    /// Lets the rescued panda that this bubble carries land and sit.
    void runPandaDownFrench(engine::Rig* panda) { idle_.land(panda); }
    /// Lets it sit again after crying.
    void runPandaDownFrenchAgain(engine::Rig* panda) { idle_.sitAgain(panda); }
    /// Makes its idle moods tearful.
    void runPandaBusinessAni() { idle_.startCrying(); }
    /// Stops its idle moods.
    void stopPandaDownBoolean() { idle_.stop(); }

    BubbleType getType() const { return type_; }
    void setType(BubbleType kind) { type_ = kind; }
    BubbleType getSubType() const { return subType_; }
    void setSubType(BubbleType subType) { subType_ = subType; }
    /// Its cell.
    Cell getRowCol() const { return cell_; }
    void setRowCol(Cell cell) { cell_ = cell; }
    /// Its row is not shifted.
    bool getFlag() const { return flag_; }
    void setFlag(bool flag) { flag_ = flag; }
    /// Marked by the same-colour fill.
    bool getIsSame() const { return isSame_; }
    void setIsSame(bool marked) { isSame_ = marked; }
    /// The last drop check found it held.
    bool getIsPass() const { return isPass_; }
    void setIsPass(bool held) { isPass_ = held; }
    /// It has sent a ripple through its neighbours since the last drop check.
    bool getIsMove() const { return isMove_; }
    void setIsMove(bool rippled) { isMove_ = rippled; }
    /// Its panda has sat down.
    bool getIsFloor() const { return isFloor_; }
    void setIsFloor(bool seated) { isFloor_ = seated; }
    /// Burnt by the fireball.
    bool getFireball() const { return fireball_; }
    void setFireball(bool burnt) { fireball_ = burnt; }
    /// A diamond that is turning, or has turned, into a colour.
    bool getIsDiamond() const { return isDiamond_; }
    void setIsDiamond(bool turned) { isDiamond_ = turned; }
    /// A chain piece that is about to be unlocked.
    bool getIsChain() const { return isChain_; }
    void setIsChain(bool marked) { isChain_ = marked; }
    /// A gift bag that has been opened.
    bool getGiftBag() const { return giftBag_; }
    void setGiftBag(bool opened) { giftBag_ = opened; }
    /// The colour that a cannon fires; none before its first shot.
    BubbleType getConnonType() const { return connonType_; }
    void setConnonType(BubbleType colour) { connonType_ = colour; }
    bool getQuestionMark() const { return questionMark_; }
    void setQuestionMark(bool questionMark) { questionMark_ = questionMark; }
    /// Which cycle of colours a question mark follows.
    int getQuestionMarkId() const { return questionMarkId_; }
    void setQuestionMarkId(int id) { questionMarkId_ = id; }

private:
    BubbleType type_ = BubbleType::none;
    BubbleType subType_ = BubbleType::none;
    BubbleType connonType_ = BubbleType::none;
    Cell cell_;
    int questionMarkId_ = 0;
    bool flag_ = false;
    bool isSame_ = false;
    bool isPass_ = false;
    bool isMove_ = false;
    bool isFloor_ = false;
    bool fireball_ = false;
    bool isDiamond_ = false;
    bool isChain_ = false;
    bool giftBag_ = false;
    bool questionMark_ = false;
    PandaIdle idle_{*this};
};

/// Reseeds the game's generator from the time of day.
void reseedFromClock();
