/*
 * Runs a popup in rounds: deal() wraps the cards, a tap draws their values and opens them all in
 * turn, the chosen one is paid, and the result group then offers another round or a way out.
 * `dealt_` allows one pick a round, while `revealing_` and the home's input lock keep the popup
 * from being left during the reveal. The owner must call deal() after construction, since no card
 * answers before that, and again for every further round.
 */
#include "home/gifts/gift_cards.h"

#include "core/screen.h"
#include "core/ui/captions.h"
#include "home/home_layer.h"
#include "home/shell/top_bar.h"

using namespace engine;

namespace {

constexpr ResourceId cardsLayout{488};
constexpr ResourceId cardGroup{491};
constexpr ResourceId resultGroup{494};
constexpr ResourceId closeButton{45};
constexpr ResourceId titleLabel{47};
constexpr ResourceId valueLabel{48};
constexpr ResourceId figureHolder{358};
constexpr ResourceId declineButton{495};
constexpr ResourceId againButton{53};
constexpr ResourceId questionLabel{499};
constexpr ResourceId offerLabel{500};
constexpr ResourceId wrappedAnimation{641};

constexpr TextId titleCaption{483};
constexpr TextId questionCaption{484};
constexpr TextId offerCaption{485};
constexpr TextId okCaption{11};
constexpr Size okCaptionBox{130, 61};

constexpr std::string_view cardRig = "boo_sickleave/woo_hundr/reword.skel";
constexpr std::string_view guideRig = "boo_sickleave/tra_data/guide.skel";
constexpr float guideScale = 1.2f;
constexpr Vec2 guidePlace{-30, 125}, cardFigurePlace{0, -63};

constexpr float cardStagger = 0.16f;
constexpr float openToPayment = 0.8f;
constexpr float openToValue = 0.85f;
constexpr float valueRiseSeconds = 0.15f;
constexpr Vec2 valueStart{79.75f, -15};
constexpr Vec2 valueEnd{79.75f, 10};
constexpr float revealSeconds = 4.24f;
constexpr int flyingCoins = 5;

}  // namespace

// The first draw picks the range: 0 and 5 lead to 21 to 80, 9 to 81 to 100, and the other seven
// digits to 1 to 20. A 9 followed by a 4 gives 85. The average is 26.5 coins.
int drawCardValue(Random& random) {
    const int tenth = random.below(10);
    if (tenth == 0 || tenth == 5) return 21 + random.below(60);
    return (tenth == 9 ? 81 : 1) + random.below(20);
}

GiftCards::GiftCards(GameMetreLevelModifier& home, Callback askForVideo) : Popup(cardsLayout), home_(home) {
    for (int index = 0; index < std::ssize(cards_); ++index) buildCard(index);
    buildResult(std::move(askForVideo));
    onTap(this, closeButton, [this] { leave(); }, {.when = [this] { return !revealing_ && !home_.inputLocked(); }});
    setTextTonight(this, titleLabel, titleCaption);
    open(Sounding::silently);
}

void GiftCards::buildCard(int index) {
    // False from the first tap until the next deal(), so a card can't be picked twice in one
    // round.
    const auto pickable = [this] { return dealt_ && !home_.inputLocked(); };
    Card& card = cards_.at(index);
    // The layout numbers its buttons from 1, so index 0 belongs to btn_gift_1.
    card.button =
        onTap(this, fillIn("btn_gift_%d", index + 1), [=, this] { onBtnGiftTouch(index); }, {.when = pickable});
    card.valueLabel = nodeIn<Label>(card.button, valueLabel);
    card.figure = nodeIn(card.button, figureHolder)->add<Rig>(cardRig);
    card.figure->setPosition(cardFigurePlace);
}

void GiftCards::buildResult(Callback askForVideo) {
    Node* result = nodeIn(this, resultGroup);
    onTap(
        result, declineButton, [this] { leave(); }, home_.unlessLocked());
    // This button only asks for the video. The result group stays up until the owner answers with
    // deal().
    onTap(result, againButton, std::move(askForVideo), home_.unlessLocked());
    setTextTonight(result, questionLabel, questionCaption);
    setTextTonight(result, offerLabel, offerCaption);
    fitToBox(setTextTonight(result, "tx_ok", okCaption), okCaptionBox);

    auto* guide = nodeIn(result, figureHolder)->add<Rig>(guideRig);
    guide->setScale(guideScale);
    guide->setPosition(guidePlace);
    guide->loop("animation");
}

// Undoes whatever the last round left: the result group, the opened figures, the values and the
// chosen mark. New values are drawn at the tap, not here.
void GiftCards::deal() {
    dealt_ = true;
    showResult(false);
    for (const Card& card : cards_) {
        card.figure->loop(FinalizationEncStringMexicoId(wrappedAnimation));
        card.valueLabel->setVisible(false);
        nodeIn(card.button, "chosen")->setVisible(false);
    }
}

// Every card gets its own draw, after the pick, so the choice has no influence on the values. All
// nine are shown, but only the chosen one is paid.
void GiftCards::onBtnGiftTouch(int chosen) {
    dealt_ = false;
    revealing_ = true;
    home_.setInputLocked(true);
    for (Card& card : cards_) {
        card.value = drawCardValue(engine::random());
        setNumber(card.valueLabel, card.value);
    }
    nodeIn(cards_.at(chosen).button, "chosen")->setVisible(true);
    updateWatchAdLayer(chosen);
}

// Everything is scheduled at once, counted from the tap. The first card opens at 0.16 s and the
// ninth at 1.44 s; the ninth would pay at 2.24 s and have its value in place at 2.44 s. The end of
// the reveal at 4.24 s must stay behind all of these, so check it when changing the stagger or the
// number of cards.
void GiftCards::updateWatchAdLayer(int chosen) {
    float opening = 0;
    for (const Card& card : cards_) {
        opening += cardStagger;
        after(opening, [&card] { skeletonRewordOpen(card); });
        // Compared by address, which works because the loop variable refers to the element in
        // `cards_` itself.
        if (&card == &cards_.at(chosen)) after(opening + openToPayment, [this, &card] { pay(card); });
        card.valueLabel->setPosition(valueStart);
        card.valueLabel->run(sequence(delay(opening + openToValue), show(), moveTo(valueRiseSeconds, valueEnd)));
    }
    after(revealSeconds, [this] {
        revealing_ = false;
        home_.setInputLocked(false);
        showResult(true);
    });
}

// CoffeeGoldAni expects points of a normal screen, so getPosY() is taken off the button's world
// position first.
void GiftCards::pay(const Card& card) {
    home_.CoffeeGoldAni(card.button->worldPosition() - Vec2{0, getPosY()}, HomeTopBar::coinIcon, card.value,
                        flyingCoins);
}

void GiftCards::showResult(bool shown) {
    nodeIn(this, cardGroup)->setVisible(!shown);
    nodeIn(this, resultGroup)->setVisible(shown);
}

void GiftCards::leave() {
    // The callback captures the home and not `this`, as the popup is being removed when it runs.
    closeAndRemove([&home = home_] { home.closeNewPinkBtnLifeboat(); }, Sounding::silently);
}
