/*
 * Runs the bottom bar: a tap on a tab reaches select, which swaps the captions, slides the old
 * page out and the new one in, moves the parts of the bar and takes any guide away. The numeric
 * value of a Tab indexes slots_, designs and tabX, and also decides the direction of the slide.
 * Pages other than home are registered through setPage, which must happen before their tab is
 * tapped, because select uses the page pointer unchecked. While a slide runs, tabSwitchReady_
 * holds back further tab taps.
 */
#include "home/shell/tab_bar.h"

#include <cmath>

#include "core/java/bridge.h"
#include "core/player/user_data.h"
#include "core/ui/captions.h"
#include "engine/anim/rig.h"
#include "home/home_layer.h"

using namespace engine;

namespace {

constexpr ResourceId homePageEntry{383};
constexpr ResourceId barEntry{384};
constexpr ResourceId guideMaskEntry{385};
constexpr ResourceId settingsButton{401};
constexpr ResourceId settingsDot{232};
constexpr ResourceId highlight{476};
constexpr std::array separators{ResourceId{478}, ResourceId{479}, ResourceId{480}};
constexpr ResourceId selectedMark{481};
constexpr int barZ = 2;

struct TabDesign {
    ResourceId button;
    ResourceId captionLabel;
    TextId caption;
    // Where things stand while this tab is selected.
    std::array<float, 4> tabX;
    std::array<float, 3> separatorX;
};

constexpr std::array tabsInOrder{Tab::farm, Tab::home, Tab::freeCoins, Tab::wardrobe};
// Rows, and the tabX values within each row, follow the values of Tab. The selected tab gets 200
// units and an inner resting tab 130: with the second row selected, its tab stands at 360, midway
// between the separators at 260 and 460, and the next one at 525, midway between 460 and 590.
constexpr std::array<TabDesign, 4> designs{{
    {ResourceId{403}, ResourceId{404}, TextId{470}, {230, 395, 525, 660}, {330, 460, 590}},
    {ResourceId{474}, ResourceId{475}, TextId{471}, {195, 360, 525, 660}, {260, 460, 590}},
    {ResourceId{442}, ResourceId{444}, TextId{389}, {195, 325, 490, 660}, {260, 390, 590}},
    {ResourceId{427}, ResourceId{428}, TextId{477}, {195, 325, 455, 620}, {260, 390, 520}},
}};
constexpr float restingY = 95;
constexpr float selectedY = 140;
constexpr float glideSecondsPerUnit = 0.001f;
/// The marks on the farm and free-coins tabs stand a little further out on a selected tab.
constexpr Vec2 selectedMarkPlace{85, 85}, restingMarkPlace{80, 80};
constexpr std::array<std::pair<Tab, std::string_view>, 2> tabMarks{
    {{Tab::farm, "farm_dot"}, {Tab::freeCoins, "dot_place"}}};

constexpr Color lockedTint{130, 130, 130};
constexpr int firstLevelWithFreeCoins = 9;

constexpr float pageWidth = 720;
constexpr float pageSlideTime = 0.4f;
constexpr float pageSlideDelay = 0.1f;
constexpr float captionLinger = 0.12f;

constexpr std::string_view guideRig = "boo_sickleave/bre_firewa/button_guide.skel";
constexpr Vec2 guidePosition{45, 155};

std::size_t indexOf(Tab tab) {
    return static_cast<std::size_t>(tab);
}

void glide(Node* node, Vec2 to) {
    const Vec2 way = to - node->position();
    // Drops a glide that is still under way, so that two moves never pull at the same node.
    node->stopAllActions();
    // The time grows with the distance, which gives all parts the same speed: 45 units take 0.045
    // seconds, 165 take 0.165.
    node->run(moveTo(std::hypot(way.x, way.y) * glideSecondsPerUnit, to));
}

}  // namespace

TabBar::TabBar(GameMetreLevelModifier& home)
    : home_(home),
      bar_(home.addChild(nodeIn(home.mainLayout(), barEntry), barZ)),
      homePage_(nodeIn(home.mainLayout(), homePageEntry)),
      guideMask_(nodeIn(bar_, guideMaskEntry)),
      shownPage_(homePage_) {
    TapStyle settingsStyle = home.unlessLocked();
    settingsStyle.click = false;
    onTap(
        bar_, settingsButton, [this] { onBtnFrameworkTouch(); }, settingsStyle);

    bind(Tab::farm, &TabBar::BankBtnBuildTouch);
    bind(Tab::home, &TabBar::onBusstopMapTouch);
    bind(Tab::freeCoins, &TabBar::FormalBtnFarmTouch);
    bind(Tab::wardrobe, &TabBar::SetDotShowRankingListLayerTouch);
    // The bar serves as the home tab's page itself, through its private TabPage base, and its
    // preparePage returns homePage_.
    setPage(Tab::home, *this);
    const int highestLevel = UserData::getJumperLevelId();
    setUnlocked(Tab::farm, highestLevel > 0);
    setUnlocked(Tab::freeCoins, canShowDislike() && highestLevel >= firstLevelWithFreeCoins);
    setUnlocked(Tab::wardrobe, wardrobeUnlocked.get());
    // Comes last because it needs all four buttons bound and reads the unlocked flags set just
    // above.
    updateBottomHowState(Tab::home);
}

void TabBar::bind(Tab tab, void (TabBar::*tapped)()) {
    const TabDesign& design = designs.at(indexOf(tab));
    // Checked through the tap's condition and not once at binding, so it follows the current slide
    // and the current input lock.
    const auto ready = [this] { return tabSwitchReady_ && !home_.inputLocked(); };
    Slot& slot = at(tab);
    slot.button = onTap(bar_, design.button, [this, tapped] { (this->*tapped)(); }, {.when = ready});
    slot.caption = nodeIn<Label>(slot.button, design.captionLabel);
    slot.caption->setVisible(tab == current_);
}

void TabBar::setUnlocked(Tab tab, bool unlocked) {
    Slot& slot = at(tab);
    slot.unlocked = unlocked;
    // The selected tab is disabled even when unlocked. That keeps taps from calling select for the
    // current tab, which would slide a page out and in at the same time.
    slot.button->setEnabled(unlocked && tab != current_);
    slot.button->setColor(unlocked ? white : lockedTint);
    nodeIn(slot.button, "padlock")->setVisible(!unlocked);
}

void TabBar::select(Tab tab) {
    const Tab left = std::exchange(current_, tab);
    // The old caption goes after 0.12 seconds, well before tabs take taps again at 0.5, so this
    // late hide cannot hit a caption that has been selected anew.
    at(left).caption->run(sequence(delay(captionLinger), hide()));
    at(tab).caption->setVisible(true);

    // Going to a tab with a higher value gives -1: the new page starts at x 720 and moves left to
    // 0, while the old one leaves towards -720.
    slideTo(at(tab).page->preparePage(), tab > left ? -1 : 1);
    updateBottomHowState(tab);
    at(tab).page->pageEntering();
    BrightlyToolGuide();
}

void TabBar::slideTo(Node* page, float direction) {
    const Action slide = moveBy(pageSlideTime, {direction * pageWidth, 0});
    // The page is held weakly, so one that no longer exists is skipped and only the new page
    // slides.
    if (Node* leaving = shownPage_) leaving->run(sequence(slide, delay(pageSlideDelay), hide()));

    shownPage_ = page;
    page->setX(-direction * pageWidth);
    page->setVisible(true);
    page->run(slide);

    tabSwitchReady_ = false;
    // Tabs stay blocked for 0.4 + 0.1 seconds, until the leaving page is due to be hidden. The
    // slides are relative moves, so a second one started midway would leave a page off its place.
    bar_->after(pageSlideTime + pageSlideDelay, [this] { tabSwitchReady_ = true; });
}

void TabBar::updateBottomHowState(Tab selected) {
    const TabDesign& design = designs.at(indexOf(selected));
    for (const auto& [tab, name] : tabMarks) {
        // The farm adds its mark after the bar's first layout, and places it as a resting one.
        if (Node* mark = button(tab)->find(name)) {
            mark->setPosition(tab == selected ? selectedMarkPlace : restingMarkPlace);
        }
    }
    for (const Tab tab : tabsInOrder) {
        Widget* tabButton = button(tab);
        // Repeats the rule of setUnlocked for each tab, so the tab just left takes taps again and
        // the new one stops.
        tabButton->setEnabled(isUnlocked(tab) && tab != selected);
        nodeIn(tabButton, selectedMark)->setVisible(tab == selected);
        glide(tabButton, {design.tabX.at(indexOf(tab)), tab == selected ? selectedY : restingY});
    }
    glide(nodeIn(bar_, highlight), {design.tabX.at(indexOf(selected)), restingY});
    for (std::size_t i = 0; i < separators.size(); ++i) {
        glide(nodeIn(bar_, separators.at(i)), {design.separatorX.at(i), restingY});
    }
}

void TabBar::showToolRoom(Tab tab) {
    // A guide to a tab that takes no taps could never be dismissed.
    if (guideShown() || !button(tab)->enabled()) return;

    auto* guide = button(tab)->add<Rig>(guideRig);
    guide->setPosition(guidePosition);
    guide->loop("animation");
    tabGuide_ = guide;
    guideMask_->setVisible(true);
    guideMask_->setZOrder(1);
    button(tab)->setZOrder(1);
}

void TabBar::BrightlyToolGuide() {
    // The guide is held weakly, so select can call this each time: without a guide it merely hides
    // the mask.
    if (Node* guide = tabGuide_) guide->removeFromParent();
    guideMask_->setVisible(false);
}

void TabBar::showSettingsDot(int count) {
    Node* dot = nodeIn(bar_, settingsButton, settingsDot);
    dot->setVisible(count != 0);
    setNumber(nodeIn<TextWidget>(dot, "red_dotNum"), count);
}

void TabBar::updateBird() {
    for (const Tab tab : tabsInOrder) setTextTonight(at(tab).caption, designs.at(indexOf(tab)).caption);
}

void TabBar::onBtnFrameworkTouch() {
    home_.settings().toggle();
}
