#pragma once

#include "core/key_value.h"

/// The keys of the save that more than one feature uses; a feature's own keys stand in its files.
/// A "stamp" is a reading of `getAllRewrite()`.
struct Key {
    // Progress.
    static constexpr IntKey currentLevel{"levelId"};      ///< Index of the current level, 0 to 859.
    static constexpr IntKey highestLevel{"gene_record"};  ///< Highest level index reached.
    static constexpr IntKey score{"chai_actual"};         ///< Score of the last level played.
    static constexpr IntKey difficulty{"quit_worry", 1};  ///< Difficulty that the board reads with a level.
    static constexpr IntKey dailyLevel{"app_hers"};       ///< Level index played in the daily-level mode.

    // Coins and lives.
    static constexpr IntKey coins{"rive_patient"};        ///< Coins the player holds.
    static constexpr IntKey lives{"dtd_topological", 5};  ///< Lives left.
    static constexpr IntKey maxLives{"work_floor", 5};    ///< Most lives the player can hold.
    static constexpr IntKey livesStamp{
        "disc_farmland"};  ///< Stamp from which lives regenerate and unlimited lives are counted.
    static constexpr BoolKey lifeVideoPending{"home_shelf"};  ///< A life is owed for a rewarded video.
    static constexpr IntKey piggyGold{"poly_message"};        ///< Coins in the piggy bank.
    static constexpr IntKey wardrobePandas{"belg_less"};      ///< Rescued pandas not yet spent in the wardrobe.

    // Boosters in stock.
    static constexpr IntKey colourBubbles{"ebco_computational"};            ///< Colour bubbles.
    static constexpr IntKey superSights{"type_unchecked"};                  ///< Super sights.
    static constexpr IntKey superSwaps{"welc_thriller"};                    ///< Super swaps.
    static constexpr IntKey lightnings{"imag_take", 1};                     ///< Pre-level lightnings.
    static constexpr IntKey badBoons{"gran_player"};                        ///< Bad boons.
    static constexpr IntKey deaths{"copy_careless"};                        ///< Death boosters.
    static constexpr IntKey darkPowers{"read_cli"};                         ///< Dark powers.
    static constexpr IntKey addBubbles{"toke_lake", 1};                     ///< Pre-level add-bubbles boosters.
    static constexpr IntKey birds{"bang_match"};                            ///< Birds.
    static constexpr IntKey deleteFives{"ClassFiveBubbleCount", 1};         ///< Delete-five boosters.
    static constexpr IntKey sparklingBlasts{"CheckinBlastBubbleCount", 1};  ///< Sparkling blasts.
    static constexpr IntKey fireballs{"shor_turning", 1};                   ///< Fireballs.
    static constexpr IntKey freeBoostersType{"nylo_change"};  ///< Type of the free-booster period, 1 to 5; 0 for none.
    static constexpr IntKey freeBoostersStamp{"nut_nobody"};  ///< Stamp at which the free-booster period starts.

    // Purchases that wait for a scene to grant or show them.
    static constexpr BoolKey boughtCoinPack{"ever_sign"};  ///< A coin pack was bought, so the extra-coins offer is due.
    static constexpr BoolKey boughtHolidayGift{"fact_bird"};          ///< Store item 15, the holiday gift.
    static constexpr BoolKey boughtSpecialOffer{"comm_searching"};    ///< Store item 16.
    static constexpr BoolKey boughtFirstOfferBundle{"cow_plane"};     ///< Store item 17.
    static constexpr BoolKey boughtSecondOfferBundle{"huge_decide"};  ///< Store item 18.
    static constexpr IntKey boughtOffer{"nurs_empty"};                ///< Store item 19, 20 or 21; 0 for none.
    static constexpr BoolKey boughtGiftPack{"deal_climb"};            ///< Store item 22, the gift pack.
    static constexpr IntKey boughtExtraCoins{"melb_fax"};       ///< Store item 23, 24 or 25, extra coins; 0 for none.
    static constexpr BoolKey boughtRemoveAds{"isla_overflow"};  ///< Store item 28, the removal of ads.
    static constexpr IntKey boughtTimedPack{
        "melo_nondependent"};  ///< Store item 29 to 33, a timed free-booster pack; 0 for none.
    static constexpr BoolKey boughtSmallPack{"fan_farther"};     ///< Store item 34, the small pack.
    static constexpr BoolKey boughtSweetGift{"buy_sweet_gift"};  ///< Store item 35, the sweet gift.

    /// Store item 13 is sold once: the coin store drops its row for good.
    static constexpr BoolKey boughtFirstPurchase{"pric_short"};

    // Offers.
    static constexpr BoolKey boughtStarterPack{"crow_coffee"};    ///< Store item 12, the starter pack, was bought.
    static constexpr BoolKey boughtDailyDelivery{"bb_meeting"};   ///< Store item 26, the daily delivery, was bought.
    static constexpr BoolKey boughtPremiumDelivery{"wedd_idl"};   ///< Store item 27, the premium delivery, was bought.
    static constexpr IntKey dailyDeliveryStart{"proc_baseball"};  ///< First day of the daily delivery.
    static constexpr IntKey premiumDeliveryStart{"disc_cryptography"};  ///< First day of the premium delivery.
    static constexpr IntKey starterPackTime{"beac_compiler"};  ///< Timer of the starter-pack offer; 0 while none runs.
    static constexpr IntKey limitedOfferTime{"many_shy"};      ///< Time of the limited offer.

    // The farm.
    static constexpr IntKey unbankedSeeds{"poly_tofu"};        ///< Seeds won in levels and not yet moved into the farm.
    static constexpr IntKey farmExperience{"iter_ocean"};      ///< Experience toward the present building stage.
    static constexpr IntKey farmSurplus{"buil_found"};         ///< Experience beyond the stage's target.
    static constexpr IntKey farmStage{"tie_skirt"};            ///< Building stage, 0 to 23.
    static constexpr IntKey farmLine1Step{"grey_full"};        ///< Building step of production line 1.
    static constexpr IntKey farmLine3Step{"aven_example"};     ///< Building step of production line 3.
    static constexpr IntKey line0Products{"acti_farm"};        ///< Products of line 0 in the warehouse.
    static constexpr IntKey line1Products{"pack_crazy"};       ///< Products of lines 1 and 3 in the warehouse.
    static constexpr IntKey line2Products{"holi_begin"};       ///< Products of line 2 in the warehouse.
    static constexpr IntKey line4Products{"exce_data_aware"};  ///< Products of line 4 in the warehouse.

    // Progress boxes and the daily reward.
    static constexpr IntKey boxStars{"keyb_window"};        ///< Stars collected toward the star box.
    static constexpr IntKey boxesOpened{"nepa_soap"};       ///< Star boxes opened.
    static constexpr BoolKey idleBoxRunning{"robo_ole"};    ///< A box is waiting out its hour.
    static constexpr IntKey idleBoxStamp{"cont_link"};      ///< Stamp at which that wait began.
    static constexpr IntKey dailyRewardDay{"desi_pixel"};   ///< Last day of the daily reward that was claimed.
    static constexpr IntKey dailyRewardWait{"moni_piano"};  ///< Seconds between two daily rewards; 0 before the first.
    static constexpr IntKey dailyRewardClaimTime{"seaf_incremental"};  ///< Server time of the last claim.

    // Language.
    static constexpr IntKey language{"languageType"};             ///< The language id.
    static constexpr IntKey languagePosition{"languageItemPos"};  ///< Place of that language in the picker, 0 to 23.

    // By level.
    static constexpr IntKeys levelStars{"level_%d_starCount_"};     ///< Best stars, by level index.
    static constexpr IntKeys levelPandas{"level_%d_babiesCount_"};  ///< Most pandas rescued, by level index.
    static constexpr IntKeys levelPlays{"play_level_times_%d"};     ///< Attempts, by level number.

    // Settings and the install.
    static constexpr BoolKey soundOn{"leaf_parameter"};
    static constexpr BoolKey musicOn{"thos_interacts", true};
    static constexpr BoolKey firstTune{"bg1_mp3", true};  ///< Which of the two pieces of music plays.
    static constexpr IntKey launches{"corb_creation"};
    static constexpr IntKey firstLaunchStamp{"hand_end_to_end"};
    static constexpr IntKey yearOfLastReset{"midd_rpc"};
    static constexpr IntKey contentTier{"watc_loader"};  ///< Selects prices and continue sizes.
    static constexpr IntKey playerIcon{"playIcoIndex"};  ///< 1 to 30.
    static constexpr BoolKey dailyLevelMode{"supp_arbitrary"};
    static constexpr BoolKey testLevelTable{"juic_flush"};
    static constexpr IntKey adsRemoval{"wrap_just"};  ///< See `adsRemoved()`.

    // Variants of look and flow, which start-up sets.
    static constexpr BoolKey newPanda{"bNewPanda"};
    static constexpr BoolKey newPassTip{"bNewPassTip"};
    static constexpr BoolKey newReadyPanel{"bNewReadyLayer"};
    static constexpr BoolKey newRemainingShotsLook{"bNewRemainAni"};
    static constexpr BoolKey newBubbles{"bNewBubble"};
    static constexpr BoolKey newBubbleMotion{"bNewBubbleAni"};
    static constexpr BoolKey newBubbleBlast{"bNewBubbleBlast"};
    static constexpr BoolKey showElves{"bShowElves"};
    static constexpr BoolKey nextInPlace{"bNextTest"};  ///< "Next" on the win panel may stay in the level scene.
    static constexpr BoolKey otherHomeLayout{"begi_but"};
    static constexpr BoolKey otherWinLayout{"test_win"};
    static constexpr BoolKey wardrobeLeavesByTransition{"wint_partner"};
    static constexpr IntKey blastGroup{"test_b_blast"};
    static constexpr IntKey freeCoinsRowOrder{"test_collect_gold_pos"};  ///< 2 puts the free gift at the top.

    // Unlimited lives and the piggy bank.
    static constexpr IntKey livesMode{"pock_ordinary"};          ///< 0 or 1: normal; 2 to 5: unlimited for a while.
    static constexpr IntKey unlimitedLivesPacks{"stat_access"};  ///< Periods of two hours that mode 4 lasts.
    static constexpr BoolKey unlimitedLivesOwed{"butt_log"};     ///< A large coin pack brings such a period.
    static constexpr BoolKey piggyActive{"rate_thanksgiving"};
    static constexpr BoolKey piggyFirstNotice{"safe_path"};
    static constexpr BoolKey piggySecondNotice{"fest_mixup"};

    // What the level-start dialog hands to the level.
    static constexpr BoolKey showLevelStartDialog{"bShowPlayScene"};
    static constexpr BoolKey useSight{"bUseSight"};
    static constexpr BoolKey useSwap{"bUseSwap"};
    static constexpr BoolKey useBadBoon{"bUseBadBoon"};
    static constexpr BoolKey useDeath{"bUseDeath"};
    static constexpr BoolKey useDarkPowers{"bUseDarkPowers"};
    static constexpr BoolKey useLightning{"bUseLightning"};
    static constexpr BoolKey useAddBubbles{"bUsePlayAddBubble"};
    static constexpr BoolKey addThreeBubbles{"bAdd3Bubble"};
    static constexpr BoolKey addTwoBubbles{"bAdd2Bubble"};
    static constexpr BoolKey freeSwap{"btn_super_swap_free"};
    static constexpr BoolKey freeLightning{"btn_lightning_free"};
    static constexpr BoolKey freeAddBubbles{"btn_add_bubble_free"};
    static constexpr BoolKey freeBadBoon{"btn_badboon_free"};
    static constexpr BoolKey freeDarkPowers{"btn_dark_powers_free"};
    static constexpr BoolKey freeDeath{"btn_death_free"};
    static constexpr IntKey levelGift{"bPlayWatchGetGift"};  ///< 0: none; -1: the video's gift; 1 to 7: a booster.
    static constexpr BoolKey lightningUnlocked{"bOpenLightning"};
    static constexpr BoolKey addBubblesUnlocked{"bOpenAdd3Bubbles"};
    static constexpr BoolKey fiveUnlocked{"bOpenDeleteFiveBubble"};
    static constexpr BoolKey sparklingUnlocked{"bOpenSparklingBlast"};
    static constexpr BoolKey fireballUnlocked{"bOpenFireball"};
    static constexpr BoolKey boosterUsed{"bUseTool"};        ///< In this attempt.
    static constexpr BoolKey resultReported{"bStatistics"};  ///< The Java side knows how this attempt ended.

    // Counters that start again each day.
    static constexpr IntKey lifeVideosToday{"prof_fridge"};
    static constexpr IntKey storeVideosToday{"post_middleware"};
    static constexpr IntKey freeCoinsVideosToday{"visi_than"};
    static constexpr IntKey continueVideosToday{"temp_wide"};
    static constexpr IntKey freeCoinsStepsToday{"beep_roof"};  ///< Steps of the free-coins progress bar.

    // The bonus games and the free gift.
    static constexpr IntKey freeDrops{"corn_each", 2};
    static constexpr IntKey storedLives{"hous_step"};         ///< Extra lives, kept until the lives shop uses them.
    static constexpr IntKey freeDropTime{"e_bu_restaurant"};  ///< Server time from which the next drop accrues.
    static constexpr BoolKey freeDropAccruing{"shee_reflection"};
    static constexpr BoolKey freeSpin{"bLoseFreeSpin", true};
    static constexpr IntKey freeGiftStamp{"prog_unique"};
    /// The second free-coins row's videos. Unlike the first row's, they never start again.
    static constexpr IntKey freeCoinsVideosEver{"forw_lately"};
};
