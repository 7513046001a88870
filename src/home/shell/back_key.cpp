/*
 * Decides what the back key does on the home page. rulesFor lists the conditions in order of
 * priority, and handleBackKey lets the first that applies either swallow the key or close its
 * popup; with none, the settings panel is toggled.
 */
#include "home/shell/back_key.h"

#include "core/java/bridge.h"
#include "core/sounds.h"
#include "home/boxes/progress_boxes.h"
#include "home/farm/home_farm.h"
#include "home/home_layer.h"
#include "home/level_start/dialog.h"
#include "home/rewards/home_rewards.h"
#include "home/shell/level_launcher.h"
#include "home/shell/side_buttons.h"
#include "home/shell/tab_bar.h"
#include "home/wardrobe/home_wardrobe.h"

namespace {

/// The first rule that applies takes the key. One without `close` ignores it.
struct Rule {
    bool applies;
    engine::Callback close = {};
    bool reportsClosing = false;
};

// A null popup counts as closed.
bool isOpen(const Popup* popup) {
    return popup && popup->isOpen();
}

std::vector<Rule> rulesFor(GameMetreLevelModifier& home) {
    const HostedPopups& popups = home.popups();
    // The closure below copies this pointer, because it runs after the function has returned and
    // the local is gone.
    GameCreationLayer* dialog = home.launcher().dialog();
    // Order matters, as one press serves one rule: with the lives shop and the level dialog both
    // open, the first press closes the shop and a later one can reach the dialog. The conditions
    // are all worked out before the first is tested.
    return {
        {home.inputLocked()},
        {isShown(popups.coinStore)},
        {isShown(popups.boosterBought)},
        {isShown(popups.piggyBank)},
        {isShown(popups.piggyPayout)},
        {isShown(popups.packPanel)},
        {isShown(popups.noVideoNotice)},
        {popups.bigAd->isShowing()},
        {home.tabs().guideShown()},
        {dialog && dialog->blocksBackKey()},
        {home.boxes().panelShown()},
        {home.rewards().blocksBackKey()},
        {home.wardrobe().isShown()},
        {home.rateHintShown()},
        {home.farm().layerIsOpen()},

        {isShown(popups.livesShop), [&] { popups.livesShop->closeFullBuyAvenueLayerAni(); }},
        {isShown(popups.boosterDialog), [&] { popups.boosterDialog->RecordGameBoostersBuyChainAni(); }},
        {isOpen(dialog), [dialog] { dialog->LessonGameValueLayerAni(); }, true},
        // The picker counts as open until its closing has ended.
        {isShown(popups.languagePicker), [&] { popups.languagePicker->closeGameActivityLayer(); }, true},

        {popups.moreGames->isOpen()},
        {popups.rateUs && popups.rateUs->blocksBackKey()},
        {home.boxes().choicePanelOpen()},
        {home.rewards().dailyPanelOpen()},
        {home.sideButtons().blocksBackKey()},
    };
}

}  // namespace

void handleBackKey(GameMetreLevelModifier& home) {
    for (const Rule& rule : rulesFor(home)) {
        if (!rule.applies) continue;
        // The key is used up without a sound, and the settings stay as they are.
        if (!rule.close) return;
        playSoundSurvey(Sounds::click);
        rule.close();
        if (rule.reportsClosing) sendMesseageWizardAndroid(JavaMessage::popupClosed);
        return;
    }
    home.settings().toggleByBackKey();
}
