/*
 * Creates the wardrobe page on demand, keeps it for later visits and passes the home layer's
 * refreshes on to it once it exists.
 */
#include "home/wardrobe/home_wardrobe.h"

#include "home/home_layer.h"
#include "home/wardrobe/wardrobe_page.h"

engine::Node* HomeWardrobe::preparePage() {
    if (!page_) {
        page_ = home_.addChild(engine::create<ClothesSteepAnother>(&home_));
        page_->setY(ClothesSteepAnother::restingY());
    }
    return page_;
}

void HomeWardrobe::pageEntering() {
    // preparePage has to come first, as it sets page_.
    page_->show();
}

bool HomeWardrobe::isShown() const {
    return page_ && page_->visible();
}

void HomeWardrobe::popupClosed() {
    if (page_) page_->popupClosed();
}

void HomeWardrobe::refreshCoins() {
    if (page_) page_->refreshPurses();
}

void HomeWardrobe::updateBird() {
    if (page_) page_->updateBird();
}
