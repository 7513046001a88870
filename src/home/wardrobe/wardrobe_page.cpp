/*
 * Builds the wardrobe page and ties the shelves, the figure and the purchase popup together. init
 * lays out the nodes and binds the buttons, and show fills in what depends on the save, so show
 * has to follow it. A buy tap goes to the popup, whose hooks come back here: a sale puts the
 * garment on and redraws, a lack of money goes to goEarn. A wear tap joins the path of a sale at
 * updateCloseType. What is owned and worn stays in the save, and the page reads it again at each
 * redraw.
 */
#include "home/wardrobe/wardrobe_page.h"

#include "app/transition_scene.h"
#include "core/game_state.h"
#include "core/java/bridge.h"
#include "core/player/keys.h"
#include "core/screen.h"
#include "core/ui/captions.h"
#include "core/ui/count_up.h"
#include "engine/gfx/pictures.h"
#include "home/home_layer.h"
#include "home/shell/level_launcher.h"
#include "home/shell/marks.h"

using namespace engine;

namespace {

constexpr ResourceId wardrobeLayout{0}, backButton{2}, coinButton{11}, coinLabel{12}, pandaLabel{13};
constexpr ResourceId buyButton{20}, buyLabel{21}, wearButton{22}, wearLabel{23};
constexpr int entryBeforeTabs = 2, entryBeforeShelves = 14;
constexpr TextId buyText{192}, wearText{468};
constexpr IntKey lastCategory{"oldTouchType", 1};
constexpr BoolKey hintPlaced{"firstWear"};

constexpr std::string_view garmentSheet = "zemko_pa__very_programme.plist";
constexpr Frames opening{0, 25};
constexpr Vec2 figurePlace{360, 820}, hintPlace{150, 60};
constexpr float hintScale = 1.2f * 0.85f;
constexpr int figureZ = 10, hintZ = 100;
constexpr int pageLift = 4;  // The kind of `getPosY`.
/// Above the tab bar, so that the page cannot be left under it, and below the dialogs that it opens.
constexpr int popupZ = 2;

// Layout entries follow the category numbers: the tabs run from 2 + 1 = 3 for jacket to 7 for
// skirt, and the shelves from 15 to 19.
ResourceId tabOf(Category category) {
    return ResourceId{entryBeforeTabs + static_cast<int>(category)};
}

ResourceId shelfOf(Category category) {
    return ResourceId{entryBeforeShelves + static_cast<int>(category)};
}

void forEachGarment(const std::function<void(Garment)>& visit) {
    for (const Category category : allCategories) {
        for (int number = 1; number <= factsOf(category).garments; ++number) visit({category, number});
    }
}

bool ownsEveryJacket() {
    for (int number = 1; number <= factsOf(Category::jacket).garments; ++number) {
        if (!Garment{Category::jacket, number}.owned()) return false;
    }
    return true;
}

// A jacket or shorts under a skirt stay saved as worn but are not seen. With jacket 3 and skirt 2
// saved, jacket 3 gets no tick and skirt 2 does.
bool isOnFigure(Garment garment) {
    const bool underSkirt = garment.category == Category::jacket || garment.category == Category::shorts;
    return wornIn(garment.category) == garment.number && !(underSkirt && wornIn(Category::skirt) != 0);
}

void leaveForNewHome() {
    // Undoes the wardrobe value that goEarn may have set, before the scene changes.
    gameBackType = GameBackType::none;
    if (Key::wardrobeLeavesByTransition.get()) return changeScene(TargetScenes::home);
    fadeToScene(TargetScenes::home);
}

}  // namespace

Scene* ClothesSteepAnother::createScene() {
    auto* scene = make<Scene>();
    if (auto* page = create<ClothesSteepAnother>(nullptr)) {
        scene->addChild(page)->setY(restingY());
        page->show();
    }
    return scene;
}

float ClothesSteepAnother::restingY() {
    return getPosY(pageLift);
}

bool ClothesSteepAnother::init() {
    loadSheet(garmentSheet);
    sendMesseageWizardAndroid(JavaMessage::back);
    // Comes before the figure is made, because its constructor dresses it from the save.
    grantStartingOutfit();
    layout_ = add<Layout>(wardrobeLayout);
    layout_->play(opening);
    figure_ = layout_->addChild(make<WardrobeFigure>(), figureZ);
    figure_->setPosition(figurePlace);
    bindButtons();
    addPurchasePopup();
    // Needs popup_, which addPurchasePopup has just set.
    updateBird();
    return true;
}

void ClothesSteepAnother::bindButtons() {
    onTap(layout_, backButton, leaveForNewHome);
    onTap(layout_, coinButton, [this] { showStoreCoinsWorry(); });
    for (const Category category : allCategories) {
        // The number is copied into the handler, since the loop variable is gone by the time of a
        // tap. Saving it lets show open the same shelf on the next visit.
        onTap(layout_, tabOf(category), [this, number = static_cast<int>(category)] {
            lastCategory.set(number);
            SchemaCosPlayType(number);
        });
    }
    forEachGarment([this](Garment garment) {
        onTap(card(garment), buyButton, [this, garment] { PriceShortBuyTypesTouch(garment); });
        onTap(card(garment), wearButton, [this, garment] { onPolarregionWearStickTouch(garment); });
    });
}

void ClothesSteepAnother::addPurchasePopup() {
    const auto bought = [this](Garment garment, Currency currency) {
        updateCloseType(garment);
        refreshPurses();
        if (currency == Currency::coins && home_) home_->UpdateGoldProcess(0);
    };
    const auto tooPoor = [this](Currency currency) { goEarn(currency); };
    // On the home layer the popup is a sibling of the page and not its child, yet its hooks hold
    // `this`: the page has to live for as long as the popup can call them.
    Node* holder = home_ ? static_cast<Node*>(home_) : this;
    popup_ = holder->addChild(make<GarmentPopup>(GarmentPopup::Hooks{bought, tooPoor}), popupZ);
}

Node* ClothesSteepAnother::card(Garment garment) const {
    // A card is found by its name within the shelf: shorts 2 is `btn_type_2` on shelf 14 + 3 = 17.
    return nodeIn(layout_, shelfOf(garment.category), fillIn("btn_type_%d", garment.number));
}

void ClothesSteepAnother::show() {
    updateButton();
    refreshPurses();
    // Placed once per save. A player who already owns jackets 1 to 8 gets no hint, and the flag
    // then stays unset.
    if (!hintPlaced.get() && !ownsEveryJacket()) pointAtSecondJacket();
    SchemaCosPlayType(lastCategory.get());
}

void ClothesSteepAnother::pointAtSecondJacket() {
    Node* secondJacket = card({Category::jacket, 2});
    secondJacket->setZOrder(1);
    fingerHint_ = addFingerGuide(nodeIn(secondJacket, wearButton), hintPlace, hintScale, hintZ);
    hintPlaced.set(true);
}

void ClothesSteepAnother::SchemaCosPlayType(int category) {
    // Goes through all the categories, so that the tab and shelf chosen before are put back in the
    // same pass.
    for (const Category each : allCategories) {
        const bool chosen = static_cast<int>(each) == category;
        Node* tab = nodeIn(layout_, tabOf(each));
        tab->setZOrder(chosen ? 1 : 0);
        setAllVisible({nodeIn(tab, "chosen"), nodeIn(layout_, shelfOf(each))}, chosen);
    }
}

void ClothesSteepAnother::PriceShortBuyTypesTouch(Garment garment) {
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    // Paired with the popupClosed that the popup sends when it is dismissed.
    sendMesseageWizardAndroid(JavaMessage::popupOpened);
    showXsltPlayBuyBrussels(garment);
}

void ClothesSteepAnother::updateCloseType(Garment garment) {
    // Saves first, because the figure and the ticks are both drawn from the save.
    garment.wear();
    figure_->dress();
    updateButton();
    // Wearing a jacket ends the hint, whichever jacket it is. The weak reference is empty if no
    // hint was placed or it is already gone.
    if (garment.category == Category::jacket && fingerHint_) fingerHint_->removeFromParent();
}

void ClothesSteepAnother::updateButton() {
    // Goes over all the cards and not just the one that changed, since a change can move other
    // ticks: putting on a skirt unticks both the jacket and the shorts.
    forEachGarment([this](Garment garment) {
        Node* shown = card(garment);
        nodeIn(shown, buyButton)->setVisible(!garment.owned());
        nodeIn(shown, wearButton)->setVisible(garment.owned());
        nodeIn(shown, "worn")->setVisible(isOnFigure(garment));
    });
}

void ClothesSteepAnother::goEarn(Currency currency) {
    if (!home_) return;
    if (currency == Currency::coins) return showStoreCoinsWorry();
    // Pandas have no store to go to, so the player is sent towards a level. The return place and
    // the dialog flag are set before the launcher is called.
    gameBackType = GameBackType::wardrobe;
    Key::showLevelStartDialog.set(true);
    home_->launcher().EnergyRelationalMaxTargetNode();
}

void ClothesSteepAnother::showStoreCoinsWorry() {
    if (home_) home_->showStoreCoinsWorry();
}

void ClothesSteepAnother::refreshPurses() {
    setCoinLabel(nodeIn<Label>(layout_, coinLabel), Key::coins.get());
    setNumber(nodeIn<Label>(layout_, pandaLabel), Key::wardrobePandas.get());
}

void ClothesSteepAnother::updateBird() {
    forEachGarment([this](Garment garment) {
        setTextTonight(card(garment), buyLabel, buyText);
        setTextTonight(card(garment), wearLabel, wearText);
    });
    popup_->updateBird();
}
