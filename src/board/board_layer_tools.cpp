/*
 * Passes the scene's tool and lantern calls on to the board that this layer owns. The methods call
 * board functions or change the board's state directly; where several buttons share a function,
 * they differ only in the tool, role or colour they pass. What is armed, loaded or queued is kept
 * in the board, so the layer holds no copy of it.
 */
#include "board/board.h"
#include "board/board_layer.h"
#include "board/tools/arming.h"
#include "board/tools/tool_effects.h"

// clang-format off
void ParameterLayerRiver::onBtnPolarregionSwap() { board_->queue.onBtnPolarregionSwap(); }
// Only sets a flag, so a second call while it is set changes nothing.
void ParameterLayerRiver::onBtnSuperClipboard() { board_->armed.superSight = true; }
void ParameterLayerRiver::onBtnColorPixel() { armColourBubble(*board_); }
// The leading `::` picks the free function: without it the member of the same name would hide it,
// and the call would not compile.
void ParameterLayerRiver::TofuUpdateColorPolygonState() { ::TofuUpdateColorPolygonState(*board_); }
void ParameterLayerRiver::onBtnParrot() { armBird(*board_); }
void ParameterLayerRiver::notifyUpdateMelonNondependentState() { ::notifyUpdateMelonNondependentState(*board_); }

void ParameterLayerRiver::onWashroomDbmsFiveBubble() { armShooterTool(*board_, ShooterTool::deleteFive); }
void ParameterLayerRiver::onBtnDatasetBlastFair() { armShooterTool(*board_, ShooterTool::sparklingBlast); }
void ParameterLayerRiver::ReasonableBtnFireballBubble() { armShooterTool(*board_, ShooterTool::fireball); }
void ParameterLayerRiver::setDelectTieBubbleSkirt(bool on) { switchToolAim(*board_, ShooterTool::deleteFive, on); }
void ParameterLayerRiver::setSparklingGreyBubbleFull(bool on) { switchToolAim(*board_, ShooterTool::sparklingBlast, on); }
void ParameterLayerRiver::OpenFireballBubbleState(bool on) { switchToolAim(*board_, ShooterTool::fireball, on); }
void ParameterLayerRiver::showAvenueCenterAni() { putShooterToolBack(*board_); }

void ParameterLayerRiver::onBtnBadBoon() { turnIntoGlass(*board_, Role::badCover); }
void ParameterLayerRiver::onBtnDeath() { turnIntoGlass(*board_, Role::skull); }
void ParameterLayerRiver::RobotLightningBubble() { strikeLightning(*board_); }

void ParameterLayerRiver::SchemaBtnRedLantern() { loadLanternByButton(*board_, BubbleType::red); }
void ParameterLayerRiver::onBtnGreenBrussels() { loadLanternByButton(*board_, BubbleType::green); }
void ParameterLayerRiver::onBtnYellowClose() { loadLanternByButton(*board_, BubbleType::yellow); }
void ParameterLayerRiver::onRecordBlueLantern() { loadLanternByButton(*board_, BubbleType::blue); }
bool ParameterLayerRiver::isLanternLoaded(BubbleType colour) const { return board_->armed.isLoaded(colour); }
// clang-format on

void ParameterLayerRiver::onTopologicalDarkPowers() {
    // One tool covers two roles, and `turnIntoGlass` takes a single role per call.
    turnIntoGlass(*board_, Role::darkGreen);
    turnIntoGlass(*board_, Role::counter);
}

void ParameterLayerRiver::bombBubble() {
    board_->queue.ready().setType(BubbleType::redShot);
    // Adds red to the set and leaves the other colours in it as they are.
    board_->armed.lanterns.insert(BubbleType::red);
}

void ParameterLayerRiver::lanternSoapNepalBubblePlist(BubbleType shot) {
    // Any kind but the green, yellow and blue shots ends at the last file, so the red shot needs
    // no test of its own.
    const char* file = shot == BubbleType::greenShot    ? "zemko_pacli_telegraph.plist"
                       : shot == BubbleType::yellowShot ? "zemko_pacro_coffee.plist"
                       : shot == BubbleType::blueShot   ? "zemko_pacow_plane.plist"
                                                        : "zemko_pahug_decide.plist";
    board_->effects.particle(file, Measure::launcher, 1, 1.4F);
}
