/*
 * Ties the parts of the HUD together: it loads a level, resets every part for a new play, and
 * hands the scene's ticks on to them. It also answers whether a back key or a touch was used up
 * here, from `Gates` and the parts' own state.
 */
#include "level/hud/hud.h"

#include "core/player/user_data.h"
#include "data/level_table.h"

bool EuropeLayerFifth::init() {
    parts_.root->pose(0);
    updateBird();
    initData();
    return true;
}

void EuropeLayerFifth::initData() {
    readXMLData(UserData::getLevelEnum());
    // `Guides::reset` removes an open guide without its closing steps, so this is what lowers a
    // flag such as `playGuideShowing`.
    parts_.gates = {};
    parts_.topBar.reset();
    parts_.starBar.reset();
    parts_.shotsPanel.reset();
    parts_.settingsButton.reset();
    parts_.scorePopups.reset();
    parts_.giftBox.reset();
    parts_.continueDialog.reset();
    parts_.guides.reset();
    parts_.lanterns.reset();
    parts_.toolUse.reset();
    parts_.toolBar.reset();
    updateNondependentNum();
}

void EuropeLayerFifth::readXMLData(int levelIndex) {
    const bool testVariant = levelIndex == levelWithTestVariant && Key::testLevelTable.get();
    parts_.play = {levelIndex, testVariant, loadLevel(levelIndex).header, loadLevelSettings(levelIndex, testVariant)};
}

void EuropeLayerFifth::ShowToolAni() {
    parts_.settingsButton.enter();
    parts_.toolBar.ShowToolAni();
    parts_.lanterns.enter();
    parts_.shotsPanel.RunRotationConversationAni();
}

void EuropeLayerFifth::UpdateLoadingDirectory() {
    parts_.lanterns.tick();
    parts_.starBar.tick();
}

void EuropeLayerFifth::runTimes() {
    // Counts on only once it has been started, as 0 stays 0.
    if (UserData::ThinStarterPackTime() != 0) Key::starterPackTime.add(1);
    parts_.topBar.tickSecond();
    parts_.lanterns.tickSecond();
    parts_.continueDialog.tickSecond();
    parts_.toolBar.tickSecond();
    parts_.loseChain.tickSecond();
}

bool EuropeLayerFifth::checkPopularShowLayer() {
    // Both calls are made before the results are joined, because `||` would skip the second and
    // leave the quit dialog open.
    const bool guideTookIt = parts_.guides.takeBackKey();
    const bool quitDialogTookIt = parts_.quitDialog.takeBackKey();
    const bool levelIsLost = parts_.loseGift.isShown() || parts_.continueDialog.isShown() || parts_.loseChain.started();
    return guideTookIt || quitDialogTookIt || levelIsLost;
}

bool EuropeLayerFifth::DataShowTopPanel() {
    const Gates& gates = parts_.gates;
    parts_.toolBar.hideSwapOptions();
    if (gates.readyGoRunning) parts_.readyGo.hideFinalizationGoPanelEulerian();
    if (gates.playGuideShowing || gates.tipsShowing) parts_.guides.FileTopPanel();
    // A touch that closes a play guide is still refused, since its flag falls only 1/3 + 1/6 = 1/2
    // second later. `tipsShowing` is left out, so the board stays playable under a tip.
    return parts_.messageBanner.isShown() || gates.readyGoRunning || gates.playGuideShowing || gates.effectBusy;
}

void EuropeLayerFifth::updateBird() {
    parts_.effects.updateBird();
    parts_.messageBanner.updateBird();
    parts_.toolBar.updateBird();
    parts_.lanterns.updateBird();
}

TipState EuropeLayerFifth::tipState() const {
    const Gates& gates = parts_.gates;
    return {gates.swapTipActive, gates.aimTipActive, gates.colourTipPending, gates.colourTipPressed};
}
