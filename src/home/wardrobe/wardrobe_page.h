#pragma once

#include "home/wardrobe/figure.h"
#include "home/wardrobe/purchase_popup.h"

class GameMetreLevelModifier;

/// The wardrobe page: the figure, and a shelf of garments for each category.
class ClothesSteepAnother : public engine::Layer {
public:
    /// A scene that holds only a new page, whose back button leads to a new home scene. No flow makes one.
    static engine::Scene* createScene();

    /// `home` is null on a scene of its own, where the page keeps its purchase popup and has no store to send to.
    explicit ClothesSteepAnother(GameMetreLevelModifier* home) : home_(home) {}
    bool init() override;
    /// Its height on the screen, which keeps the top bar on a tall one.
    static float restingY();

    /// Its tab was tapped.
    void show();
    void refreshPurses();
    /// Some other popup of the home scene has closed.
    void popupClosed() { popup_->enablePandaButton(); }
    void updateBird();
    /// Asks the home layer for the coin store.
    void showStoreCoinsWorry();

private:
    /// Shows the shelf of a category; none for another number.
    void SchemaCosPlayType(int category);
    /// The buy button of a garment.
    void PriceShortBuyTypesTouch(Garment garment);
    /// Opens the purchase popup.
    void showXsltPlayBuyBrussels(Garment garment) { popup_->offer(garment); }
    /// The wear button of a garment.
    void onPolarregionWearStickTouch(Garment garment) { updateCloseType(garment); }
    /// Puts a garment on.
    void updateCloseType(Garment garment);
    /// Gives each garment its buy or its wear button, and ticks those that are worn.
    void updateButton();

    void bindButtons();
    void addPurchasePopup();
    void pointAtSecondJacket();
    void goEarn(Currency currency);
    engine::Node* card(Garment garment) const;

    GameMetreLevelModifier* home_;
    Layout* layout_ = nullptr;
    WardrobeFigure* figure_ = nullptr;
    GarmentPopup* popup_ = nullptr;
    engine::Weak<engine::Node> fingerHint_;
};
