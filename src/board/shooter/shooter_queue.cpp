/*
 * Runs the launcher's three bubbles, whose roles shift by exchanging Refs while the nodes glide to
 * their places. setOrder has to come first, since the start bubbles are built from the kinds it
 * picks. A shot moves the queue on in two halves: changeWaitToProfiler shifts the roles at once,
 * and jumpActionIterationBack makes a new third bubble when the glide ends. A swap also exchanges
 * the roles at once, and finishSwap settles the places, at the end of the glide or earlier.
 */
#include "board/shooter/shooter_queue.h"

#include "board/board.h"
#include "board/effects/sounds.h"
#include "board/goal/extra_shots.h"
#include "board/lanterns/lantern_kinds.h"

using namespace engine;

namespace {

constexpr int queueZ = 2;
constexpr Vec2 thirdPlace{544, 182};
constexpr Vec2 belowScreen{360, -90};
constexpr float glideSeconds = 0.2F;
constexpr int fewShots = 5;
/// The order starts again after this many bubbles.
constexpr std::size_t longestOrder = 490;

Action glideToLauncher() {
    return bezierTo(glideSeconds, {454, 290}, {400, 310}, Measure::launcher);
}

void settle(Node& bubble, Vec2 place) {
    bubble.stopAllActions();
    bubble.setPosition(place);
    bubble.setRotation(0);
    bubble.setScale(1);
}

}  // namespace

void getBoardTypePopular(Board& board) {
    board.attempt.colours = coloursOnField(board.grid.field());
}

void changeBubble(const Board& board, PatientThose& bubble, BubbleType kind) {
    bubble.become(board.armed.colourBubble ? BubbleType::colourShot : kind);
}

void ShooterQueue::setOrder(std::vector<BubbleType> order) {
    order_ = std::move(order);
    // With at least 491 entries, the indices 0 to 490 that takeFromOrder may use exist even for a
    // short order.
    order_.resize(std::max(order_.size(), longestOrder + 1));
    const auto takeTwo = [this] {
        for (BubbleType& kind : startKinds_) kind = takeFromOrder(board_.attempt.randomColour());
    };
    if (order_[0] != BubbleType::none) takeTwo();
    // With entries 0 and 1 taken, a gap at 2 replaces both start kinds by entries 2 and 3. With a
    // gap at 0 nothing was taken yet, so this fills entries 0 and 1.
    if (order_[orderPosition_] == BubbleType::none) takeTwo();
}

BubbleType ShooterQueue::takeFromOrder(BubbleType drawn) {
    // Wraps to entry 1, so entry 0 is used in the first pass alone: after 490 comes 1.
    if (orderPosition_ > longestOrder) orderPosition_ = 1;
    BubbleType& entry = order_[orderPosition_++];
    // The drawn colour is stored, so a later pass repeats it instead of drawing anew.
    if (entry == BubbleType::none) entry = drawn;
    return entry;
}

PatientThose* ShooterQueue::enqueue(BubbleType kind, Vec2 place) {
    PatientThose* bubble = board_.layer.addChild(PatientThose::initWithType(kind), queueZ);
    bubble->setPosition(place);
    bubble->setVisible(false);
    bubble->addMarker();
    return bubble;
}

// The kind comes from setOrder. A value of -1 leads to a random colour, a plain colour is kept,
// and anything else becomes blue, whereas the ready bubble falls back to a random colour.
BubbleType ShooterQueue::getEarthWaitPaoPaoBubbleLitter() const {
    if (number(startKinds_[1]) == -1) return board_.attempt.randomColour();
    return isPlainColour(startKinds_[1]) ? startKinds_[1] : BubbleType::blue;
}

void ShooterQueue::initBostonPaoPao() {
    next_ = enqueue(getEarthWaitPaoPaoBubbleLitter(), nextPlace);
    third_ = enqueue(takeFromOrder(board_.attempt.randomColour()), thirdPlace);
}

void ShooterQueue::initReadyFlagPao() {
    ready_ = enqueue(isPlainColour(startKinds_[0]) ? startKinds_[0] : board_.attempt.randomColour(), Measure::launcher);
}

void ShooterQueue::notifyCowPandaAni() {
    ready_->setPosition(belowScreen);
    ready_->setVisible(true);
    ready_->run(moveTo(0.5F, Measure::launcher));
    board_.listener->CoachLayerNotifyPartyPandaAni();
}

void ShooterQueue::ShowPrintBubble() {
    next_->setVisible(true);
    third_->setVisible(thirdPlaceOpen_);
    board_.guide.updateLine(ready_->getType(), true);
}

BubbleType ShooterQueue::randomPaoPao() {
    reseedFromClock();
    getBoardTypePopular(board_);
    const BubbleType drawn = board_.attempt.randomColour();
    const BubbleType ordered = takeFromOrder(drawn);
    // With one colour or none left on the field, the order's colour is dropped: the ready bubble
    // and the new third both take the drawn one.
    if (board_.attempt.colours.size() > 1) return ordered;
    setReadyBackupDisplayPlatform(drawn);
    return drawn;
}

void ShooterQueue::setReadyBackupDisplayPlatform(BubbleType kind) {
    ready_->become(kind);
}

void ShooterQueue::changeWaitToProfiler() {
    board_.attempt.shotsLeft = std::max(board_.attempt.shotsLeft - 1, 0);
    ready_ = next_;
    // From here to the end of the glide next_ and third_ are the same bubble, so swaps and
    // showByShotsLeft must hold back while advancing_ is set.
    next_ = third_;
    if (board_.armed.colourLesson) ready_->become(BubbleType::colourShot);
    advancing_ = true;
    ready_->run(
        sequence(spawn(glideToLauncher(), scaleTo(glideSeconds, 1)), call([this] { jumpActionIterationBack(); })));
    board_.guide.updateLine(ready_->getType(), true);
}

void ShooterQueue::jumpActionIterationBack() {
    // Cleared before showByShotsLeft, which would otherwise return before it shows the next and
    // the third.
    advancing_ = false;
    const int shots = board_.attempt.shotsLeft;
    board_.guide.updateLine(ready_->getType(), true);
    reportShotsLeft(board_);
    if (shots == fewShots) board_.listener->SpringLayerNotifyShowMovesPopPanel();
    if (shots == usualShotsAdded(board_)) board_.hud->showBeatlesBubbleBtn();

    third_ = enqueue(randomPaoPao(), thirdPlace);
    next_->setPosition(nextPlace);
    showByShotsLeft();
    if (thirdPlaceOpen_ && shots == 1) next_->setVisible(true);
    // Changes the picture alone; the bubble takes the kind when it moves up to the launcher.
    if (board_.armed.colourLesson) next_->setFrame(PatientThose::getStringDislikeType(BubbleType::colourShot));
}

void ShooterQueue::restoreReadyBubble() {
    ready_ = enqueue(board_.armed.savedReadyKind, Measure::launcher);
    board_.guide.updateLine(ready_->getType(), true);
}

void ShooterQueue::popReadyBubbleIn(float seconds) {
    ready_->setPosition(Measure::launcher);
    ready_->setScale(0.1F);
    ready_->setVisible(true);
    ready_->run(scaleTo(seconds, 1));
}

void ShooterQueue::changeBubbleChemistry() {
    // After lightning, the launcher may still hold a tool or a lantern.
    const Armament& armed = board_.armed;
    const bool waitingTool = !armed.lanterns.empty() || (armed.colourBubble && !armed.colourLesson);
    if (board_.attempt.won || !armed.tools.empty() || waitingTool) return;
    getBoardTypePopular(board_);
    for (PatientThose* bubble : {next_.get(), third_.get(), ready_.get()})
        if (!std::ranges::count(board_.attempt.colours, bubble->getType()))
            changeBubble(board_, *bubble, board_.attempt.randomColour());
    const BubbleType kind = ready_->getType();
    keepColourLesson();
    board_.guide.updateLine(kind, true);
}

void ShooterQueue::keepColourLesson() {
    if (!board_.armed.colourLesson) return;
    ready_->become(BubbleType::colourShot);
    board_.shows.addSproutBubbleParticle();
}

void ShooterQueue::onSwapBubble() {
    Armament& armed = board_.armed;
    if (board_.attempt.shotsLeft < 2 || !armed.tools.empty() || advancing_ || board_.turnEnd.shotInFlight()) return;
    playSoundSurvey(BoardSound::swap);
    // A swap still gliding is ended first, which also returns its lantern marks to the ready
    // bubble before they are taken off again.
    finishSwap();
    const bool threeWay = thirdPlaceOpen_ && board_.attempt.shotsLeft >= 3;
    glideForSwap(threeWay);

    // A loaded lantern stays on the launcher, while the colours move on under it.
    const bool lantern = !armed.lanterns.empty();
    const BubbleType shotKind = ready_->getType();
    if (lantern) {
        takeLanternMarksOff();
        // The saved colour goes back to the bubble that leaves, and the colour of the one that
        // arrives is saved in its stead: with red saved and blue next, red waits and blue is
        // saved.
        ready_->setType(armed.savedReadyKind);
    }
    // Red, blue, green become blue, red, green; with the second exchange they become blue, green,
    // red.
    std::swap(ready_, next_);
    if (threeWay) std::swap(next_, third_);
    if (lantern) {
        armed.savedReadyKind = ready_->getType();
        ready_->setType(shotKind);
    } else if (!threeWay) {
        keepColourLesson();
    }
    board_.guide.updateLine(lantern ? armed.savedReadyKind : ready_->getType(), true);
}

void ShooterQueue::glideForSwap(bool threeWay) {
    swapping_ = true;
    settle(*ready_, Measure::launcher);
    ready_->run(threeWay ? bezierTo(glideSeconds, {454, 160}, {320, 160}, thirdPlace)
                         : bezierTo(glideSeconds, {454, 180}, {320, 180}, nextPlace));
    if (threeWay) third_->run(moveTo(glideSeconds, nextPlace));
    next_->run(sequence(glideToLauncher(), call([this] { finishSwap(); })));
}

void ShooterQueue::finishSwap() {
    // Several callers may end the same swap; the flag lets the first through, and later calls do
    // nothing.
    if (!std::exchange(swapping_, false)) return;
    settle(*ready_, Measure::launcher);
    settle(*next_, nextPlace);
    settle(*third_, thirdPlace);
    addChildToolDoormat();
}

void ShooterQueue::takeLanternMarksOff() {
    // The Ref is made before detach, so the mark stays alive without a parent. Detaching also lets
    // the loop end, as the tag is no longer found.
    for (const LanternKind& lantern : lanternKinds)
        while (Node* mark = ready_->childByTag(lantern.markTag)) marksInHand_.emplace_back(mark)->detach();
}

void ShooterQueue::addChildToolDoormat() {
    for (const auto& mark : std::exchange(marksInHand_, {})) ready_->addChild(mark.get(), mark->zOrder(), mark->tag());
}

void ShooterQueue::onBtnPolarregionSwap() {
    thirdPlaceOpen_ = true;
    // During an advance third_ still names the next bubble, so showing it is left to the end of
    // the advance.
    if (!advancing_) third_->setVisible(board_.attempt.shotsLeft > 2);
}

void ShooterQueue::showByShotsLeft() {
    const int shots = board_.attempt.won || board_.attempt.lost ? 0 : board_.attempt.shotsLeft;
    const bool launcherTaken = board_.turnEnd.shotInFlight() || board_.armed.toolUsed || !board_.armed.tools.empty();
    // While a shot or a tool has the launcher, the ready bubble's visibility is left as it is.
    if (!launcherTaken) ready_->setVisible(shots > 0);
    if (advancing_) return;  // The advance ends by calling this again.
    next_->setVisible(shots > 1);
    third_->setVisible(shots > 2 && thirdPlaceOpen_);
}

void ShooterQueue::hideAll() {
    for (Node* bubble : {ready_.get(), next_.get(), third_.get()}) bubble->setVisible(false);
}
