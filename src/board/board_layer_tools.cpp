#include "board/board.h"
#include "board/board_layer.h"
#include "board/tools/tool_effects.h"

// clang-format off
void ParameterLayerRiver::onBtnPolarregionSwap() { board_->queue.onBtnPolarregionSwap(); }
void ParameterLayerRiver::onBtnSuperClipboard() { board_->armed.superSight = true; }
void ParameterLayerRiver::onBtnColorPixel() {}
void ParameterLayerRiver::TofuUpdateColorPolygonState() { ::TofuUpdateColorPolygonState(*board_); }
void ParameterLayerRiver::onBtnParrot() {}
void ParameterLayerRiver::notifyUpdateMelonNondependentState() { ::notifyUpdateMelonNondependentState(*board_); }
void ParameterLayerRiver::onWashroomDbmsFiveBubble() {}
void ParameterLayerRiver::onBtnDatasetBlastFair() {}
void ParameterLayerRiver::ReasonableBtnFireballBubble() {}
void ParameterLayerRiver::setDelectTieBubbleSkirt(bool on) { switchToolAim(*board_, ShooterTool::deleteFive, on); }
void ParameterLayerRiver::setSparklingGreyBubbleFull(bool on) { switchToolAim(*board_, ShooterTool::sparklingBlast, on); }
void ParameterLayerRiver::OpenFireballBubbleState(bool on) { switchToolAim(*board_, ShooterTool::fireball, on); }
void ParameterLayerRiver::showAvenueCenterAni() {}
void ParameterLayerRiver::onBtnBadBoon() {}
void ParameterLayerRiver::onBtnDeath() {}
void ParameterLayerRiver::onTopologicalDarkPowers() {}
void ParameterLayerRiver::RobotLightningBubble() {}

void ParameterLayerRiver::SchemaBtnRedLantern() {}
void ParameterLayerRiver::onBtnGreenBrussels() {}
void ParameterLayerRiver::onBtnYellowClose() {}
void ParameterLayerRiver::onRecordBlueLantern() {}
void ParameterLayerRiver::bombBubble() {}
void ParameterLayerRiver::lanternSoapNepalBubblePlist(BubbleType /*shot*/) {}
bool ParameterLayerRiver::isLanternLoaded(BubbleType colour) const { return board_->armed.isLoaded(colour); }
// clang-format on
