/*
 * Turns a bonus into a popup, a sound and points on the score, each scheduled on the layer by the
 * bonus's delay. `show` chooses the words and the popup at once, while `pop` fills and animates
 * the popup when its time comes. There are only two popups, one for falls and one for the rest,
 * and a later bonus reuses the one it needs. The points are carried by their own callback, so such
 * reuse loses none.
 */
#include "level/hud/score_popups.h"

#include <algorithm>
#include <array>

#include "board/board_layer.h"
#include "engine/base/random.h"
#include "level/hud/hud_parts.h"

using namespace engine;

namespace {

constexpr ResourceId burstPopupEntry{1110}, fallPopupEntry{1113}, wordsLabel{343}, pointsLabel{1112};
constexpr int firstPraiseText = 177, praiseTexts = 4, firstComboText = 201;
constexpr std::array praiseSounds{"zemko_pa_wor_airconditioner", "zemko_pa_cha_two_phase", "zemko_pa_mos_pile",
                                  "zemko_pa_sol_call"};
constexpr std::array comboSounds{"zemko_pa_gre_primitive",  "zemko_pa_poo_opera",  "zemko_pa_blo_cross",
                                 "zemko_pa_pos_middleware", "zemko_pa_vis_than",   "zemko_pa_rol_door",
                                 "zemko_pa_tem_wide",       "zemko_pa_los_waikiki"};
constexpr float popSeconds = 0.2f, fadeSeconds = 1;
constexpr float leftmost = 50, rightmost = 670, belowTheBubble = 100;

bool isComboLevel(int level) {
    // This also guards the index into `comboSounds`, which holds eight entries for levels 1 to 8.
    return level >= 1 && level <= std::ssize(comboSounds);
}

ScoreWords wordsFor(const Bonus& bonus) {
    // The order sets the rank: a fall has no words even with praise set, and praise wins over a
    // combo step. Combo level 3 gives text 203.
    if (bonus.fromFall) return {};
    if (bonus.praise) return {true, TextId{firstPraiseText + engine::random().below(praiseTexts)}};
    // A combo step past the last level keeps whatever words the popup showed before.
    if (!bonus.comboStep) return {};
    if (!isComboLevel(bonus.comboLevel)) return {true, std::nullopt};
    return {true, TextId{firstComboText + bonus.comboLevel - 1}};
}

/// Moves a label sideways as far as it takes to stay on screen.
void keepOnScreen(Label* label, float parentX) {
    const float half = label->box().size.width / 2;
    // The label hangs on the popup, so the clamped screen position is turned back into an offset.
    // At a parent x of 50, a label 200 wide has to be centred at 100 and gets x = 50. The left
    // limit is applied last and wins for a label too wide to fit.
    label->setX(std::max(half, std::min(parentX, 2 * LevelPlace::centre.x - half)) - parentX);
}

}  // namespace

ScorePopups::ScorePopups(Hud& hud)
    : hud_(hud), burstPopup_(popupIn(hud.root, burstPopupEntry)), fallPopup_(popupIn(hud.root, fallPopupEntry)) {}

ScorePopups::Popup ScorePopups::popupIn(Node* root, ResourceId entry) {
    Node* node = nodeIn(root, entry);
    return {node, nodeIn<Label>(node, wordsLabel), nodeIn<TextWidget>(node, pointsLabel)};
}

void ScorePopups::show(const Bonus& bonus) {
    const Popup& popup = bonus.fromFall ? fallPopup_ : burstPopup_;
    // The callback keeps a reference to a member popup, so this object has to outlive the wait.
    hud_.layer.after(bonus.delay, [&popup, bonus, words = wordsFor(bonus)] { pop(popup, bonus, words); });
    // The points travel apart from the popup, which a later bonus may take over.
    hud_.layer.after(bonus.delay + popSeconds + fadeSeconds,
                     [this, points = bonus.points] { AddScoreLanternToWriteNum(points); });

    // A bonus with neither praise nor a combo step also ends in the last branch and gets a praise
    // sound, timed for when the popup has finished growing.
    if (bonus.fromFall) {
        extraIntegrateSoundEffect_2(bonus.delay);
    } else if (bonus.comboStep && !bonus.praise) {
        extraIntegrateSoundEffect(bonus.delay, bonus.comboLevel);
    } else {
        extraIntegrateSoundEffect_2(bonus.delay + popSeconds);
    }
}

void ScorePopups::pop(const Popup& popup, const Bonus& bonus, ScoreWords words) {
    // The popup of fallen bubbles stands where they fell.
    const float x = bonus.fromFall ? bonus.at.x : std::clamp(bonus.at.x, leftmost, rightmost);
    popup.node->setPosition({x, bonus.at.y - belowTheBubble});
    popup.node->setScale(0);
    popup.node->setOpacity(255);
    setNumber(popup.points, bonus.points);
    popup.words->setVisible(words.shown);
    if (words.text) setTextTonight(popup.words, *words.text);
    // The text must be set first, because the width of the new words decides the shift.
    if (words.shown) keepOnScreen(popup.words, x);
    // Growing takes 0.2 s and fading 1 s, the same 1.2 s after which `show` adds the points.
    runInstead(popup.node, sequence(engine::show(), scaleTo(popSeconds / 2, 1.3f), scaleTo(popSeconds / 2, 1),
                                    spawn(moveBy(fadeSeconds, {0, 70}), fadeOut(fadeSeconds)), hide()));
}

void ScorePopups::AddScoreLanternToWriteNum(int points) {
    // With `won` false these points award no stars.
    hud_.starBar.addScore(points, false);
}

void ScorePopups::extraIntegrateSoundEffect_2(float wait) {
    // The counter moves on when the sound is scheduled, not when it plays, so bonuses that overlap
    // still take turns; the fifth starts over with the first sound.
    const char* sound = praiseSounds[praiseCount_++ % praiseSounds.size()];
    hud_.layer.after(wait, [sound] { playSoundSurvey(sound, SoundKind::wav); });
}

void ScorePopups::extraIntegrateSoundEffect(float wait, int comboLevel) {
    hud_.layer.after(wait, [this] { hud_.board().BeatlesBubbleDropAni(); });
    // Past level eight the board still has its show, but no sound follows.
    if (!isComboLevel(comboLevel)) return;
    hud_.layer.after(wait + popSeconds, [comboLevel] { playSoundSurvey(comboSounds[comboLevel - 1], SoundKind::ogg); });
}
