/*
 * Runs the launch once from top to bottom: screen form, shared assets, saved values, server
 * singletons, and last the transition scene that leads home. Saved values fall into two groups:
 * defaults written only on the first run, and values forced at each launch, whatever the save
 * held. The order matters, since the later steps and the first scene build on the design size, the
 * loaded sheets and the saved keys.
 */
#include "app/startup.h"

#include "app/transition_scene.h"
#include "core/clock.h"
#include "core/draws.h"
#include "core/game_state.h"
#include "core/java/bridge.h"
#include "core/player/user_data.h"
#include "core/purchase_processor.h"
#include "core/screen.h"
#include "core/text/tables.h"
#include "engine/base/random.h"
#include "engine/gfx/pictures.h"
#include "engine/io/files.h"
#include "engine/scene/stage.h"
#include "online/ad_configuration.h"
#include "online/promo/big_ad.h"
#include "online/promo/promo_button.h"
#include "online/server_clock.h"

namespace {

constexpr std::array sharedSheets{"zemko_paopt_fly.plist", "zemko_pastl_engine.plist", "just/mix_for.plist"};

constexpr BoolKey launchedBefore{"book_sickleave"};
constexpr int contentTierOfNewInstalls = 12;
constexpr int playerIcons = 30;

/// Variants that a new install has switched off. Nothing reads the last four.
constexpr std::array variantsOff{Key::newPanda,
                                 Key::newPassTip,
                                 Key::otherHomeLayout,
                                 Key::newReadyPanel,
                                 Key::newRemainingShotsLook,
                                 Key::otherWinLayout,
                                 BoolKey{"bNewPassLayer"},
                                 BoolKey{"bGamePeopleScaleNew"},
                                 BoolKey{"show_load_bg_2"},
                                 BoolKey{"test_blast"}};

void chooseScreen() {
    // Any answer other than 1 gives the normal frame, so a tall screen has to be reported
    // explicitly.
    const bool tall = JoinValueFromAndroid(JavaQuery::tallScreen) == 1;
    engine::stage().setDesignSize(designFrame(tall));
    setDraw_9(tall ? 1 : 0);
}

void loadSharedAssets() {
    InitMenuString();
    // Added before the sheets are loaded, so that their names can also be looked up under "res".
    engine::files().addSearchPath("res");
    for (const char* sheet : sharedSheets) engine::loadSheet(sheet);
}

void writeFirstRunDefaults() {
    // Written in the same batch as the defaults it stands for. Once it is set, a default added to
    // this function no longer reaches that player.
    launchedBefore.set(true);
    Key::soundOn.set(true);
    Key::coins.set(0);
    Key::musicOn.set(true);
    Key::contentTier.set(contentTierOfNewInstalls);
    Key::firstLaunchStamp.set(getAllRewrite());
    Key::yearOfLastReset.set(DisassemblerYear());
    UserData::ChemistryLevelId(0);
    Key::freeCoinsRowOrder.set(1);
    for (const BoolKey& variant : variantsOff) variant.set(false);

    GetTestEulerian("next_button");
    GetTestEulerian("test_game_bg");
    // Splits new installs into two groups: an even draw gives 1, an odd one 2. The group is drawn
    // only here and so stays the same on later launches.
    Key::blastGroup.set(1 + getLantern() % 2);
}

void writePerLaunchValues() {
    // Forced at each launch, so a different value stored during play lasts only until the next
    // start.
    for (const BoolKey& off : {Key::newBubbleMotion, Key::newBubbleBlast, Key::newBubbles, Key::dailyLevelMode}) {
        off.set(false);
    }
    for (const BoolKey& on : {Key::showElves, Key::nextInPlace, Key::wardrobeLeavesByTransition}) on.set(true);
    onEvent("game_start", std::to_string(Key::launches.add(1)));
    // Zero means that no icon has been chosen yet; one is added to the draw so that it never
    // yields that mark. An icon already chosen is kept.
    if (Key::playerIcon.get() == 0) Key::playerIcon.set(1 + engine::random().below(playerIcons));
}

/// They are made now so that their lists are fetched while the loading screen shows.
void createServerSingletons() {
    NodeArbitraryWrapperGame::getInstance();
    VeeAdData::getInstance();
    WinterTimeData::getInstance();
    PartnerGameBtnSuppose::getInstance();
}

}  // namespace

void launchApplication() {
    chooseScreen();
    loadSharedAssets();
    gameBackType = GameBackType::none;
    if (!launchedBefore.get()) {
        saveTogether(writeFirstRunDefaults);
        // Sent after the batch has been written, as it reads the group back from the save.
        onEvent(std::string(Key::blastGroup.name), std::to_string(Key::blastGroup.get()));
    }
    writePerLaunchValues();
    initSteepItemParam();
    createServerSingletons();
    engine::stage().replaceScene(
        DestinationSceneNinety::sceneWithTwiceScene(TargetScenes::home, TransitionMode::coldStart));
}
