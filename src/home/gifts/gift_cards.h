#pragma once

#include <array>

#include "core/ui/popup.h"
#include "engine/anim/rig.h"
#include "engine/base/random.h"
#include "engine/ui/label.h"

class GameMetreLevelModifier;

/// Nine wrapped gifts, of which the player picks one for its coins. It opens as it is made.
class GiftCards : public Popup {
public:
    /// `askForVideo` is what the offer of another round does.
    GiftCards(GameMetreLevelModifier& home, engine::Callback askForVideo);

    /// Wraps all nine, for one more pick.
    void deal();

private:
    struct Card {
        engine::Widget* button = nullptr;
        engine::Label* valueLabel = nullptr;
        engine::Rig* figure = nullptr;
        int value = 0;
    };

    void buildCard(int index);
    void buildResult(engine::Callback askForVideo);
    /// A card was picked.
    void onBtnGiftTouch(int chosen);
    /// Opens the cards one after the other, and pays the chosen one.
    void updateWatchAdLayer(int chosen);
    /// Opens one card.
    static void skeletonRewordOpen(const Card& card) { card.figure->play("open"); }
    void pay(const Card& card);
    void showResult(bool shown);
    void leave();

    GameMetreLevelModifier& home_;
    std::array<Card, 9> cards_;
    bool dealt_ = false;
    bool revealing_ = false;
};

/// The coins in one card: 1 to 20 seven times in ten, 21 to 80 twice, and 81 to 100 once.
int drawCardValue(engine::Random& random);
