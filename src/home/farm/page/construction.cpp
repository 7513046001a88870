/*
 * Carries a tap on the build button through to the next building site. The hammering comes first,
 * then the growth on the land, then the saved advance, and last the button's move to the next
 * site, where leftover experience refills its bar. Progress is not kept in a member: the steps
 * load it from the save, so the growth must run before the advance is saved. The delays hang on
 * the effects node.
 */
#include "home/farm/page/construction.h"

#include <cmath>

#include "core/java/bridge.h"
#include "core/player/user_data.h"
#include "core/sounds.h"
#include "core/ui/button.h"
#include "home/farm/page/flights.h"
#include "home/farm/page/page_parts.h"
#include "home/shell/marks.h"

using namespace engine;

namespace {

constexpr ResourceId experiencePanel{273}, surplusLabel{276};
constexpr BoolKey buildFingerShown{"surf_germans"}, startFingerShown{"bFirstGuide"};
constexpr Sound hammering{"zemko_pa_but_log", SoundKind::ogg}, built{"zemko_pa_but_logEnd", SoundKind::ogg};
constexpr Sound pouring{"zemko_pa_sta_top", SoundKind::ogg};

// Counted from the moment of the build, the new slot opens after 0.5 or 1 second, the button
// returns at 2, its bar starts to fill at 2.2, and progressChanged_ runs at 3.
constexpr float hammerSeconds = 0.2f, nextSiteDelay = 2, fillDelay = 0.2f, homeBarDelay = 1;
constexpr float animalSlotDelay = 1, flowerSlotDelay = 0.5f;
constexpr Vec2 buildFingerPlace{8, 5}, startFingerOffset{10, -10}, pourFrom{-100, 0}, pourTo{5, 5};
constexpr float buildFingerScale = 1.2f;
constexpr int buildFingerZ = 100, startFingerZ = 10;
constexpr int funnelLevelIndex = 3, barFilledFunnelPoint = 21;

}  // namespace

Construction::Construction(Node* page, Node* effects, Farmland& land, Callback progressChanged)
    : effects_(effects),
      land_(land),
      progressChanged_(std::move(progressChanged)),
      indicator_(page),
      counter_(nodeIn<Label>(page, experiencePanel, surplusLabel)) {
    onTap(indicator_.button(), [this] { onBtnOkTouch(); });
}

void Construction::restore() {
    const BuildProgress progress = BuildProgress::load();
    counter_.show(progress.surplus);
    indicator_.removeSparkles();
    indicator_.moveTo(progress.site(), progress.percent());
    indicator_.node()->setVisible(!progress.finished());
    if (progress.finished() || progress.percent() < 100) return;

    indicator_.showReady(land_.building(progress.site()));
    // The flag is set as the finger appears, so a later restore() adds no second one.
    if (finger_ || buildFingerShown.get()) return;
    buildFingerShown.set(true);
    finger_ = addFingerGuide(indicator_.node(), buildFingerPlace, buildFingerScale, buildFingerZ);
}

void Construction::removeFinger() {
    if (Node* finger = std::exchange(finger_, nullptr)) finger->removeFromParent();
}

void Construction::onBtnOkTouch() {
    indicator_.spend();
    removeFinger();
    FaxState();
}

void Construction::FaxState() {
    playSoundSurvey(hammering);
    effects_->after(hammerSeconds, [this] {
        playSoundSurvey(built);
        // Needs the progress as it was before the build, since its site is the one that grows; the
        // next call saves the advance.
        land_.SignBuild3Skeleton(BuildProgress::load());
        MelbourneBuild3Progress();
    });
}

void Construction::MelbourneBuild3Progress() {
    BuildProgress progress = BuildProgress::load();
    const Plot site = progress.site();
    progress.build();
    progress.save();

    indicator_.node()->setVisible(false);
    // The stage passes the site's number only when the building is complete: for site 4, a stage
    // of 5 opens its slot, while a stage still at 4 means that more builds are needed.
    if (progress.stage > site.building()) {
        const float wait = site.kind() == LineKind::flowers ? flowerSlotDelay : animalSlotDelay;
        effects_->after(wait, [this, site] { openSlot(site); });
        if (!progress.finished()) revealSite(progress.site());
    }
    if (!progress.finished()) moveOn(progress);
    effects_->after(nextSiteDelay + homeBarDelay, progressChanged_);
}

void Construction::openSlot(Plot plot) {
    land_.slot(plot).offerStart();
    if (plot.building() != 0 || startFingerShown.get()) return;
    startFingerShown.set(true);
    const Node* button = land_.slot(plot).startButton();
    finger_ = addFingerGuide(button->parent(), button->position() + startFingerOffset, 1, startFingerZ);
}

void Construction::revealSite(Plot site) {
    land_.setOpen(site.line, true);
    if (site.kind() == LineKind::pasture) {
        // Waits as long as the build button does in moveOn(), so both appear together.
        effects_->after(nextSiteDelay, [this, site] { land_.building(site).reveal(); });
    } else if (site.kind() == LineKind::flowers) {
        land_.building(site).reveal();
    } else if (site.slot == 0) {
        // Buildings of such a line appear all together with its first slot, so later slots have
        // nothing left to reveal.
        for (int slot = 0; slot < site.plan().buildings; ++slot) land_.building({site.line, slot}).reveal();
    }
}

void Construction::moveOn(const BuildProgress& progress) {
    indicator_.moveTo(progress.site(), 0);
    effects_->after(nextSiteDelay, [this, carriedOver = progress.experience > 0] {
        indicator_.node()->setVisible(true);
        if (carriedOver) updateBuildChange();
    });
}

void Construction::updateBuildChange() {
    const BuildProgress progress = BuildProgress::load();
    playSoundSurvey(pouring);
    // After moveOn() has set the bar to 0, a saved 35 percent pours as a gain of 35.
    pourExperience(effects_, counter_.worldPosition() + pourFrom, indicator_.node()->worldPosition() + pourTo,
                   progress.percent() - std::trunc(indicator_.percent()));
    counter_.countDownTo(progress.surplus);

    // Holds the site by value, because the loaded progress is gone by the time this runs.
    const auto full = [this, site = progress.site()] {
        indicator_.showReady(land_.building(site));
        indicator_.pulse();
        if (UserData::getLevelEnum() == funnelLevelIndex) SendIntegrate(barFilledFunnelPoint);
    };
    effects_->after(fillDelay, [this, full, percent = progress.percent()] { indicator_.fillTo(percent, full); });
}
