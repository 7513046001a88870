/*
 * Puts tools and lanterns on the launcher and takes them off again, with board.armed as the shared
 * record. Arming clears the launcher through putToolsBack, saves the ready bubble's colour and
 * then changes the bubble; taking off hands the saved colour to changeBubble. Lanterns can add up
 * on one shot, while the set of tools holds one at a time. The lock that loadLanternByButton sets
 * keeps the other tools out.
 */
#include "board/tools/arming.h"

#include <algorithm>

#include "board/board.h"
#include "board/lanterns/lantern_kinds.h"

using namespace engine;

namespace {

constexpr const char* glowParticles = "compile/zemko_pabir_nurse.plist";
constexpr const char* haloParticles = "compile/zemko_paemp_everywhere.plist";
constexpr Flipbook launcherGlints{"enu_chemi_iteration", 5, 0.6F};
constexpr int launcherZ = 2;
constexpr int sideYellowMarkZ = 100;

/// Remembers the ready bubble's colour, unless a tool or a lantern has taken its place already.
void saveReadyKind(Board& board) {
    const BubbleType kind = board.queue.ready().getType();
    if (isPlainColour(kind)) board.armed.savedReadyKind = kind;
}

/// Makes room on the launcher, which holds one tool at a time.
void putToolsBack(Board& board) {
    // The glide has to end first, so that the ready bubble has its place and its marks before
    // kinds and marks are changed.
    board.queue.finishSwap();
    TofuUpdateColorPolygonState(board);
    notifyUpdateMelonNondependentState(board);
    if (board.armed.tools.empty()) return;
    // Goes before putShooterToolBack, which empties the set that names the tool.
    switchToolAim(board, *board.armed.tools.begin(), false);
    putShooterToolBack(board);
}

PatientThose* addMark(PatientThose& shot, const LanternKind& lantern, int zOrder) {
    shot.removeChildByTag(lantern.markTag);
    return shot.wear(PatientThose::initWithType(lantern.colour), lantern.markTag, Measure::bubbleCentre, zOrder);
}

PatientThose* addMark(PatientThose& shot, const LanternKind& lantern) {
    return addMark(shot, lantern, lantern.markTag);
}

void makeSideShots(Board& board) {
    for (auto& shot : board.armed.sideShots) {
        // A side shot that exists already is kept, so loading yellow twice makes no more of them.
        if (shot) continue;
        shot = board.layer.addChild(PatientThose::initWithType(BubbleType::yellowShot), BubbleGrid::bubbleZ);
        shot->setPosition(Measure::launcher);
        shot->setVisible(false);
        // On a side shot the yellow mark lies under the green one.
        for (const BubbleType colour : {BubbleType::yellow, BubbleType::red, BubbleType::green, BubbleType::blue}) {
            const LanternKind& lantern = *std::ranges::find(lanternKinds, colour, &LanternKind::colour);
            addMark(*shot, lantern, colour == BubbleType::yellow ? sideYellowMarkZ : lantern.markTag)
                ->setVisible(false);
        }
    }
}

void loadLantern(Board& board, BubbleType colour) {
    const LanternKind& lantern = *std::ranges::find(lanternKinds, colour, &LanternKind::colour);
    // Has to run before setType: once the ready bubble is a lantern shot, its type no longer gives
    // the colour to go back to.
    saveReadyKind(board);
    PatientThose& ready = board.queue.ready();
    ready.setType(lantern.shot);
    // The insertion tells whether the colour is new, so red loaded twice counts once.
    if (board.armed.lanterns.insert(colour).second) ++board.armed.lanternCount;
    addMark(ready, lantern)->run(PatientThose::HitActionByType(lantern.onBoard));
    if (colour == BubbleType::yellow) makeSideShots(board);
    board.guide.updateLine(BubbleType::red, true);
}

void addSparkles(Node& node, const char* file, Vec2 position, float scale, int zOrder) {
    auto* sparkles = node.addChild(make<ParticleSystem>(file), zOrder);
    sparkles->setPosition(position);
    sparkles->setScale(scale);
}

void dressFireball(PatientThose& ready) {
    constexpr Vec2 middle{53.5, 53.5};
    // This strips the marker too, which putShooterToolBack adds again. The bubble's type is not
    // set here, just its look.
    ready.removeAllChildren();
    ready.setFrame("can_raw_disk.png");
    ready.setVisible(true);
    addSparkles(ready, "compile/zemko_pafar_commit.plist", middle, 1.3F, 1);
    addSparkles(ready, "compile/zemko_pabla_taste.plist", middle, 1, -1);
    addSparkles(ready, haloParticles, middle, 1, -1);
}

/// The picture that stands in for the ready bubble while delete five or the sparkling blast is armed.
Node* makeLauncher(Board& board, ShooterTool tool) {
    // The sparkles and glints are children of the launcher picture, so removing it in
    // switchToolAim takes them along.
    constexpr Vec2 middle{53.5, 54};
    const bool five = tool == ShooterTool::deleteFive;
    Sprite* launcher =
        board.effects.sprite(five ? "just/destination/comp_hamburger.png" : "just/destination/comp_lifeboat.png",
                             Measure::launcher, launcherZ);
    addSparkles(*launcher, glowParticles, middle, 1, -1);
    addSparkles(*launcher, haloParticles, {45, 54}, 1.4F, -1);
    if (five) {
        addSparkles(*launcher, "compile/zemko_pacof_fan.plist", middle, 0.5F, 1);
        Sprite* glints = launcher->addChild(make<Sprite>("enu_chemi_iteration5.png"), 1);
        glints->setPosition(middle);
        glints->run(repeatForever(launcherGlints.play()));
    } else {
        addSparkles(*launcher, "compile/zemko_paret_movie.plist", {52.5, 54}, 1.1F, 1);
    }
    return launcher;
}

}  // namespace

void armColourBubble(Board& board) {
    Armament& armed = board.armed;
    if (armed.lanternLock) return;
    // putToolsBack would undo a colour bubble that is already armed, so arming again skips it.
    if (!armed.colourBubble) putToolsBack(board);
    saveReadyKind(board);
    armed.colourBubble = true;
    armed.colourLesson = board.attempt.level == Armament::colourLessonLevel;
    ShortBoardMaskStickDisvisible(board);
    board.guide.updateLine(BubbleType::red, true);
    board.queue.ready().become(BubbleType::colourShot);
    if (armed.colourLesson) board.queue.next().setFrame(PatientThose::getStringDislikeType(BubbleType::colourShot));
    board.shows.addSproutBubbleParticle();
}

void TofuUpdateColorPolygonState(Board& board) {
    Armament& armed = board.armed;
    if (!armed.colourBubble) return;
    // In the colour lesson the flag stays true, and changeBubble, which reads it, makes the bubble
    // a colour shot again. In other levels it is false by then, and the saved colour returns.
    armed.colourBubble = board.attempt.level == Armament::colourLessonLevel;
    changeBubble(board, board.queue.ready(), armed.savedReadyKind);
    board.guide.updateLine(board.queue.ready().getType(), true);
    board.listener->bubbleLayerMustUpdateColorAbstractionState();
    board.shows.hideColourSparkles();
}

void armBird(Board& board) {
    if (board.armed.lanternLock || board.armed.bird) return;
    putToolsBack(board);
    // The first lantern saves the ready colour and the other three leave it alone. The shot's type
    // ends as that of blue, the last loaded.
    for (const BubbleType colour : {BubbleType::red, BubbleType::green, BubbleType::yellow, BubbleType::blue}) {
        loadLantern(board, colour);
    }
    ShortBoardMaskStickDisvisible(board);
    // Set after putToolsBack, which would otherwise take the bird straight off again.
    board.armed.bird = true;
}

void notifyUpdateMelonNondependentState(Board& board) {
    if (!std::exchange(board.armed.bird, false)) return;
    PatientThose& ready = board.queue.ready();
    changeBubble(board, ready, board.armed.savedReadyKind);
    for (const LanternKind& lantern : lanternKinds) ready.removeChildByTag(lantern.markTag);
    board.armed.unloadLanterns();
    board.guide.updateLine(ready.getType(), true);
    board.listener->bubbleLayerNotifyUpdateHangSharpenerState();
}

void loadLanternByButton(Board& board, BubbleType colour) {
    // Lanterns loaded by button stay on through this, so a second one joins the first; a bird's
    // four are unloaded.
    putToolsBack(board);
    loadLantern(board, colour);
    ShortBoardMaskStickDisvisible(board);
    board.armed.lanternLock = true;
    board.listener->bubbleSequentialNotifyMultiuserToolLanternUse(true);
}

void armShooterTool(Board& board, ShooterTool tool) {
    Armament& armed = board.armed;
    if (armed.has(tool) || armed.lanternLock) return;
    putToolsBack(board);
    saveReadyKind(board);
    // Comes after putToolsBack, which clears the set, so that it holds this tool alone.
    armed.tools.insert(tool);
    if (tool == ShooterTool::fireball) {
        dressFireball(board.queue.ready());
    } else {
        armed.launcher = makeLauncher(board, tool);
    }
    switchToolAim(board, tool, true);
}

void switchToolAim(Board& board, ShooterTool tool, bool on) {
    if (on) {
        // The launcher picture takes the bubble's place; the fireball is the ready bubble itself
        // in other dress.
        if (tool != ShooterTool::fireball) board.queue.ready().setVisible(false);
        board.scene->OrToolAndTopBack();
    } else {
        // The ready bubble is not shown again here: putShooterToolBack does that through
        // popReadyBubbleIn.
        board.scene->showToolWidely();
        board.hud->disarm(tool);
        if (board.armed.launcher) board.armed.launcher->removeFromParent();
    }
    board.guide.updateLine(board.queue.ready().getType(), on);
}

void putShooterToolBack(Board& board) {
    Armament& armed = board.armed;
    // Tested before the set and toolUsed are cleared below. After a win the bubble is not popped
    // back in.
    if ((!armed.tools.empty() || armed.toolUsed) && !board.attempt.won) board.queue.popReadyBubbleIn(0.3F);
    // The fireball dressed the ready bubble itself, so its sparkles must go and its colour and
    // marker return. The other tools merely hid it.
    if (armed.has(ShooterTool::fireball)) {
        PatientThose& ready = board.queue.ready();
        ready.removeAllChildren();
        changeBubble(board, ready, armed.savedReadyKind);
        ready.addMarker();
    }
    armed.toolUsed = false;
    armed.tools.clear();
    board.markers.hide();
}
