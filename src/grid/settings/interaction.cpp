/*
 * Sets highlighting, pointer input, the grid editor and path finding. Highlight mode, effect and
 * colours and the rectangle selection have work to do at once in `Cellmosaic::apply`; the rest use
 * `Change::Stored`, for which `apply` does nothing and only the notice follows. A value equal to
 * the stored one causes neither work nor notice. No setter here clamps its value.
 */
#include "grid/grid_properties.h"

#include "grid/settings/change_rule.h"

namespace Mosa {

void GridProperties::setHighlightMode(HIGHLIGHT_MODE value) {
    // The notice goes out before the reaction hides the highlighted regions, so listeners run
    // while the old highlight may still show.
    change(settings_.highlightMode, value, Change::HighlightMode, Notify::Before);
}

void GridProperties::setHighlightEffect(HIGHLIGHT_EFFECT value) {
    change(settings_.highlightEffect, value, Change::HighlightEffect, Notify::Before);
}

void GridProperties::setOverlayMode(OVERLAY_MODE value) {
    // `Stored` has an empty case in `apply`, so the mode takes effect when it is next read.
    change(settings_.overlayMode, value, Change::Stored, Notify::After);
}

void GridProperties::setCellHighlightColor(Color value) {
    // The six settings that use `HighlightColors` share one material update. Colours count as
    // equal when their squared distance is under 1e-10: a step of 0.000005 in one channel gives
    // 2.5e-11 and is ignored, one of 0.001 gives 1e-6 and is applied.
    change(settings_.cellHighlightColor, value, Change::HighlightColors, Notify::Before);
}

void GridProperties::setCellHighlightColor2(Color value) {
    change(settings_.cellHighlightColor2, value, Change::HighlightColors, Notify::Before);
}

void GridProperties::setCellHighlightBorderColor(Color value) {
    change(settings_.cellHighlightBorderColor, value, Change::HighlightColors, Notify::Before);
}

void GridProperties::setCellHighlightBorderSize(float value) {
    // A plain number is compared exactly, without the tolerance that colours have.
    change(settings_.cellHighlightBorderSize, value, Change::HighlightColors, Notify::Before);
}

void GridProperties::setCellHighlightUseCellColor(bool value) {
    change(settings_.cellHighlightUseCellColor, value, Change::Stored, Notify::After);
}

void GridProperties::setCellHighlightNonVisible(bool value) {
    change(settings_.cellHighlightNonVisible, value, Change::Stored, Notify::After);
}

void GridProperties::setTerritoryHighlightColor(Color value) {
    change(settings_.territoryHighlightColor, value, Change::HighlightColors, Notify::Before);
}

void GridProperties::setTerritoryHighlightColor2(Color value) {
    change(settings_.territoryHighlightColor2, value, Change::HighlightColors, Notify::Before);
}

void GridProperties::setHighlightFadeMin(float value) {
    change(settings_.highlightFadeMin, value, Change::Stored, Notify::After);
}

void GridProperties::setHighlightFadeAmount(float value) {
    change(settings_.highlightFadeAmount, value, Change::Stored, Notify::After);
}

void GridProperties::setHighlightScaleMin(float value) {
    // The lower and upper scale are set apart: neither setter looks at the other, so a caller that
    // moves both keeps them in order itself.
    change(settings_.highlightScaleMin, value, Change::Stored, Notify::After);
}

void GridProperties::setHighlightScaleMax(float value) {
    change(settings_.highlightScaleMax, value, Change::Stored, Notify::After);
}

void GridProperties::setHighlightFadeSpeed(float value) {
    change(settings_.highlightFadeSpeed, value, Change::Stored, Notify::After);
}

void GridProperties::setHighlightMinimumTerrainDistance(float value) {
    change(settings_.highlightMinimumTerrainDistance, value, Change::Stored, Notify::After);
}

void GridProperties::setAllowHighlightWhileDragging(bool value) {
    change(settings_.allowHighlightWhileDragging, value, Change::Stored, Notify::After);
}

void GridProperties::setRespectOtherUI(bool value) {
    change(settings_.respectOtherUI, value, Change::Stored, Notify::After);
}

void GridProperties::setBlockingMask(LayerMask value) {
    change(settings_.blockingMask, value, Change::Stored, Notify::After);
}

void GridProperties::setEnableRectangleSelection(bool value) {
    // The field is stored before the reaction runs, so `CheckRectangleSelectionObject` finds the
    // new choice. No notice is sent and the dirty flag is not set here.
    change(settings_.enableRectangleSelection, value, Change::RectangleSelection, Notify::Never);
}

void GridProperties::setEnableGridEditor(bool value) {
    change(settings_.enableGridEditor, value, Change::Stored, Notify::After);
}

void GridProperties::setPathFindingHeuristicFormula(HeuristicFormula value) {
    change(settings_.pathFindingHeuristicFormula, value, Change::Stored, Notify::After);
}

void GridProperties::setPathFindingMaxSteps(int value) {
    // Step and cost limits are stored without touching the cells or the drawing.
    change(settings_.pathFindingMaxSteps, value, Change::Stored, Notify::After);
}

void GridProperties::setPathFindingMaxCost(float value) {
    change(settings_.pathFindingMaxCost, value, Change::Stored, Notify::After);
}

void GridProperties::setPathFindingUseDiagonals(bool value) {
    change(settings_.pathFindingUseDiagonals, value, Change::Stored, Notify::After);
}

void GridProperties::setPathFindingHeavyDiagonalsCost(float value) {
    change(settings_.pathFindingHeavyDiagonalsCost, value, Change::Stored, Notify::After);
}

void GridProperties::setPathFindingIncludeInvisibleCells(bool value) {
    change(settings_.pathFindingIncludeInvisibleCells, value, Change::Stored, Notify::After);
}

} // namespace Mosa
