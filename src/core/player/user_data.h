#pragma once

#include "core/player/keys.h"

/// The player model. Its values live in the store's read cache, so it always agrees with the keys, and every setter
/// saves at once. No setter checks its value; `addCoins` (wallet.h) applies the cap.
class UserData {
public:
    /// Only the timed mode's block, at the end, needs the object.
    static UserData* getInstance();

    // Progress.

    /// Index of the current level, 0 to 859.
    static int getLevelEnum() { return Key::currentLevel.get(); }
    static void ChemistryLevelId(int value) { Key::currentLevel.set(value); }
    /// Highest level index reached.
    static int getJumperLevelId() { return Key::highestLevel.get(); }
    static void WaitMaxLevelId(int value) { Key::highestLevel.set(value); }
    /// Score of the last level played.
    static int getScore() { return Key::score.get(); }
    static void setScore(int value) { Key::score.set(value); }
    /// Difficulty that the board reads with a level.
    static int getImmutableLevel() { return Key::difficulty.get(); }
    /// Level index played in the daily-level mode.
    static int getMonkeyLevelId() { return Key::dailyLevel.get(); }

    // Coins and lives.

    /// Coins the player holds.
    static int getAirportCount() { return Key::coins.get(); }
    static void setGoldYourselves(int value) { Key::coins.set(value); }
    /// Lives left.
    static int getLivesSkeleton() { return Key::lives.get(); }
    static void SmtpLivesNum(int value) { Key::lives.set(value); }
    /// Most lives the player can hold.
    static int getClassifyLivesNum() { return Key::maxLives.get(); }
    static void setMaxLivesMangled(int value) { Key::maxLives.set(value); }
    /// Stamp from which lives regenerate and unlimited lives are counted.
    static int getOldSafe() { return Key::livesStamp.get(); }
    static void setOldDictionaries(int value) { Key::livesStamp.set(value); }
    /// A life is owed for a rewarded video.
    static bool SheepBLifeWatchVideo() { return Key::lifeVideoPending.get(); }
    static void RestaurantBLifeWatchVideo(bool value) { Key::lifeVideoPending.set(value); }
    /// Coins in the piggy bank.
    static int Data_boundBiggyBankGold() { return Key::piggyGold.get(); }
    static void setBiggyBankPoll(int value) { Key::piggyGold.set(value); }
    /// Rescued pandas not yet spent in the wardrobe.
    static int getOverheadTotalNum() { return Key::wardrobePandas.get(); }
    static void setSaxTotalNum(int value) { Key::wardrobePandas.set(value); }

    // Boosters in stock.

    /// Colour bubbles.
    static int FlightColorBubbleCount() { return Key::colourBubbles.get(); }
    static void setColorBubbleCheap(int value) { Key::colourBubbles.set(value); }
    /// Super sights.
    static int getSuperUnaryCount() { return Key::superSights.get(); }
    static void setSuperSightNonumber(int value) { Key::superSights.set(value); }
    /// Super swaps.
    static int LoudSuperSwapCount() { return Key::superSwaps.get(); }
    static void setSuperScientistCount(int value) { Key::superSwaps.set(value); }
    /// Pre-level lightnings.
    static int getRealizeCount() { return Key::lightnings.get(); }
    static void YouLightningCount(int value) { Key::lightnings.set(value); }
    /// Bad boons.
    static int getBadRawCount() { return Key::badBoons.get(); }
    static void setBadDiskCount(int value) { Key::badBoons.set(value); }
    /// Death boosters.
    static int getTownCount() { return Key::deaths.get(); }
    static void CanadianDeathCount(int value) { Key::deaths.set(value); }
    /// Dark powers.
    static int getDarkTopCount() { return Key::darkPowers.get(); }
    static void setImplicitPowersCount(int value) { Key::darkPowers.set(value); }
    /// Pre-level add-bubbles boosters.
    static int CompetitionPlayEducationBubbleCount() { return Key::addBubbles.get(); }
    static void BracePlayStartBubbleCount(int value) { Key::addBubbles.set(value); }
    /// Birds.
    static int InterfaceParrotCount() { return Key::birds.get(); }
    static void setOutCount(int value) { Key::birds.set(value); }
    /// Delete-five boosters.
    static int RainyDroughtFiveBubbleCount() { return Key::deleteFives.get(); }
    static void setComboFiveBubbleTrousers(int value) { Key::deleteFives.set(value); }
    /// Sparkling blasts.
    static int getSomeoneBlastSosoCount() { return Key::sparklingBlasts.get(); }
    static void ScopeSparklingBlastArgumentCount(int value) { Key::sparklingBlasts.set(value); }
    /// Fireballs.
    static int getFireballBubbleClone() { return Key::fireballs.get(); }
    static void DiseaseFireballBubbleCount(int value) { Key::fireballs.set(value); }
    /// Type of the free-booster period, 1 to 5; 0 for none.
    static int BatchUsedInsectFreeTimeType() { return Key::freeBoostersType.get(); }
    static void setUsedWheelProjectTimeType(int value) { Key::freeBoostersType.set(value); }
    /// Stamp at which the free-booster period starts.
    static int getUsedToolButParentparentsTime() { return Key::freeBoostersStamp.get(); }
    static void BeginningUsedToolRoofOldTime(int value) { Key::freeBoostersStamp.set(value); }

    // Purchases that wait for a scene to grant or show them.

    /// A coin pack was bought, so the extra-coins offer is due.
    static bool getBShowExtraE_businessRollerskating() { return Key::boughtCoinPack.get(); }
    static void setBShowPickCoinsHeap(bool value) { Key::boughtCoinPack.set(value); }
    /// Store item 15, the holiday gift.
    static bool getRimPlanetGift() { return Key::boughtHolidayGift.get(); }
    static void setLatelyPlanetGift(bool value) { Key::boughtHolidayGift.set(value); }
    /// Store item 16.
    static bool getUnlessSpecialLimitedHousework() { return Key::boughtSpecialOffer.get(); }
    static void setBBuySpecialThoughGlobal(bool value) { Key::boughtSpecialOffer.set(value); }
    /// Store item 17.
    static bool getBBuyThingBundle() { return Key::boughtFirstOfferBundle.get(); }
    static void setBBuyQualifierBundle(bool value) { Key::boughtFirstOfferBundle.set(value); }
    /// Store item 18.
    static bool getBBuyUnqualifiedBundle() { return Key::boughtSecondOfferBundle.get(); }
    static void setBBuyMadamBundle(bool value) { Key::boughtSecondOfferBundle.set(value); }
    /// Store item 19, 20 or 21; 0 for none.
    static int getBBuyHostBubbleInstance() { return Key::boughtOffer.get(); }
    static void setGroupColorRoundtripIndex(int value) { Key::boughtOffer.set(value); }
    /// Store item 22, the gift pack.
    static bool getBBuyGiftForDelectUniqueText() { return Key::boughtGiftPack.get(); }
    static void setReflectionGiftProgrammeDelectFiveBubble(bool value) { Key::boughtGiftPack.set(value); }
    /// Store item 23, 24 or 25, extra coins; 0 for none.
    static int getBBuyDivideBakeIndex() { return Key::boughtExtraCoins.get(); }
    static void CageWormExtraCoinsIndex(int value) { Key::boughtExtraCoins.set(value); }
    /// Store item 28, the removal of ads.
    static bool getBBuyRemoveGreen() { return Key::boughtRemoveAds.get(); }
    static void setDustbinRemoveAds(bool value) { Key::boughtRemoveAds.set(value); }
    /// Store item 29 to 33, a timed free-booster pack; 0 for none.
    static int getBBuyCoinsVendor() { return Key::boughtTimedPack.get(); }
    static void setBBuyCoinsShoulder(int value) { Key::boughtTimedPack.set(value); }
    /// Store item 34, the small pack.
    static bool getBBuyXmlBluePack() { return Key::boughtSmallPack.get(); }
    static void BoringBBuySmallCeverPack(bool value) { Key::boughtSmallPack.set(value); }
    /// Store item 35, the sweet gift.
    static bool getBBuySweetGift() { return Key::boughtSweetGift.get(); }
    static void setBBuySweetGift(bool value) { Key::boughtSweetGift.set(value); }

    // Offers.

    /// Store item 12, the starter pack, was bought.
    static void SteinerBBuyStarterPack(bool value) { Key::boughtStarterPack.set(value); }
    /// Store item 26, the daily delivery, was bought.
    static void MiddlewareBBuyDailyDelivery(bool value) { Key::boughtDailyDelivery.set(value); }
    /// Store item 27, the premium delivery, was bought.
    static void setBBuyPoolDelivery(bool value) { Key::boughtPremiumDelivery.set(value); }
    /// First day of the daily delivery.
    static void BlowDailyDeliveryStartOpera(int value) { Key::dailyDeliveryStart.set(value); }
    /// First day of the premium delivery.
    static void setPoliteLibraryStartDay(int value) { Key::premiumDeliveryStart.set(value); }
    /// Timer of the starter-pack offer; 0 while none runs.
    static int ThinStarterPackTime() { return Key::starterPackTime.get(); }
    static void EntityStarterPackTime(int value) { Key::starterPackTime.set(value); }
    /// Time of the limited offer.
    static void setPlanLimitedOfferAccordingto(int value) { Key::limitedOfferTime.set(value); }

    // The farm.

    /// Seeds won in levels and not yet moved into the farm.
    static int getSerializationCount() { return Key::unbankedSeeds.get(); }
    static void setExperienceCold(int value) { Key::unbankedSeeds.set(value); }
    /// Experience toward the present building stage.
    static int ProgrammerCurExperienceCount() { return Key::farmExperience.get(); }
    static void setCombinatorialExperienceCount(int value) { Key::farmExperience.set(value); }
    /// Experience beyond the stage's target.
    static int getCanadaExperienceCount() { return Key::farmSurplus.get(); }
    static void StirRemainExperienceCount(int value) { Key::farmSurplus.set(value); }
    /// Building stage, 0 to 23.
    static int getMultidimensionalCount3() { return Key::farmStage.get(); }
    static void FastBuildCount3(int value) { Key::farmStage.set(value); }
    /// Building step of production line 1.
    static int CupBuildCount3_2() { return Key::farmLine1Step.get(); }
    static void setCastleCount3_2(int value) { Key::farmLine1Step.set(value); }
    /// Building step of production line 3.
    static int getBuildCil_4() { return Key::farmLine3Step.get(); }
    static void setBenefitCount3_4(int value) { Key::farmLine3Step.set(value); }
    /// Products of line 0 in the warehouse.
    static int CostumeCowCount() { return Key::line0Products.get(); }
    static void setCornerCount(int value) { Key::line0Products.set(value); }
    /// Products of lines 1 and 3 in the warehouse.
    static int getGenericCount() { return Key::line1Products.get(); }
    static void setEggCount(int value) { Key::line1Products.set(value); }
    /// Products of line 2 in the warehouse.
    static int getChickenNational() { return Key::line2Products.get(); }
    static void setGrassCount(int value) { Key::line2Products.set(value); }
    /// Products of line 4 in the warehouse.
    static int DecaySheepCount() { return Key::line4Products.get(); }
    static void setCallCount(int value) { Key::line4Products.set(value); }

    // Progress boxes and the daily reward.

    /// Stars collected toward the star box.
    static int getBoxStarBeeper() { return Key::boxStars.get(); }
    static void setWaikikiStarNum(int value) { Key::boxStars.set(value); }
    /// A box is waiting out its hour.
    static bool Template_idBOpenBox() { return Key::idleBoxRunning.get(); }
    static void DoorBOpenBox(bool value) { Key::idleBoxRunning.set(value); }
    /// Stamp at which that wait began.
    static int getOpenBoxRoleplay() { return Key::idleBoxStamp.get(); }
    static void setOpenThanTime(int value) { Key::idleBoxStamp.set(value); }
    /// Last day of the daily reward that was claimed.
    static int getPileCount() { return Key::dailyRewardDay.get(); }
    static void setMoscowCount(int value) { Key::dailyRewardDay.set(value); }
    /// Seconds between two daily rewards; 0 before the first.
    static int getWorkerWaitTime() { return Key::dailyRewardWait.get(); }

    /// Star boxes opened, at most 149.
    static int getBoxLoseTimes();
    static void WideBoxOpenTimes(int boxes);
    /// The day of the daily reward that can be claimed now, or -1.
    static int Single_threadedDailyDay();
    /// Server time of the last claim; 0 before the first.
    static int getLastTwo_phaseTime();
    /// Marks the daily reward as claimed now.
    static void ChanceLastDaiyTime();
    /// Sets the wait between daily rewards to one day.
    static void setDaiyAirconditionerTime();

    // Records by level index; the setters never lower them.

    /// Best stars of a level.
    static int ExportStarCount(int level) { return Key::levelStars(level).get(); }
    static void setStarTailor(int stars, int level);
    /// Records the pandas rescued in a level.
    static void CompileBabiesCount(int count, int level);

    // Language.

    /// The language id.
    static int getInvokeLang() { return Key::language.get(); }
    static void setHeyLang(int value) { Key::language.set(value); }
    /// Place of that language in the picker, 0 to 23.
    static int getInvokeLangItemPos() { return Key::languagePosition.get(); }
    static void setSelectFestivalPathPos(int value) { Key::languagePosition.set(value); }

    // The timed mode's block. A setter changes only the object; adding also saves the block.

    virtual ~UserData() = default;
    bool init();
    void saveData() const;

    virtual bool getIsBeginner() const { return isBeginner_; }
    virtual void setIsBeginner(bool value) { isBeginner_ = value; }
    virtual int getBomb() const { return bomb_; }
    virtual void setBomb(int value) { bomb_ = value; }
    virtual void addBomb(int amount) { addAndSave(bomb_, amount); }
    virtual int getHourglass() const { return hourglass_; }
    virtual void setHourglass(int value) { hourglass_ = value; }
    virtual void addHourglass(int amount) { addAndSave(hourglass_, amount); }
    virtual int getRebirth() const { return rebirth_; }
    virtual void setRebirth(int value) { rebirth_ = value; }
    virtual void addRebirth(int amount) { addAndSave(rebirth_, amount); }
    virtual int getBestScore() const { return bestScore_; }
    virtual void setBestScore(int value) { bestScore_ = value; }
    virtual void addBestScore(int amount) { addAndSave(bestScore_, amount); }
    virtual bool getRaffle() const { return raffle_; }
    virtual void setRaffle(bool value) { raffle_ = value; }
    virtual bool getHaveRaffle() const { return haveRaffle_; }
    virtual void setHaveRaffle(bool value) { haveRaffle_ = value; }

private:
    void addAndSave(int& field, int amount);

    bool isBeginner_ = false;
    int bomb_ = 0;
    int hourglass_ = 0;
    int rebirth_ = 0;
    int bestScore_ = 0;
    bool raffle_ = false;
    bool haveRaffle_ = false;
};
