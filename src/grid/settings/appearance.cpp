/*
 * Sets how the grid looks: borders, territory colours, depth offsets and fades. Most setters store
 * a value that differs from the field and then commit it, which pairs the matching work in
 * `Cellmosaic::apply` with the change notice. The field is written first, so the work and the
 * listeners both find the new value; with `Notify::Before`, listeners are told while the old
 * drawing still stands. Values with a lower limit are compared as asked and stored as clamped.
 */
#include "grid/grid_properties.h"

#include "grid/settings/change_rule.h"

#include <algorithm>

namespace Mosa {
namespace {

// Floor for the border thickness, which keeps it above zero.
constexpr float kMinBorderThickness = 0.0001f;
// Floor shared by the near, far and circular fall-offs, so a request of 0 or less is stored as
// 0.001.
constexpr float kMinFallOff = 0.001f;

} // namespace

// Clamped before the comparison, so 1.5 on a border whose alpha is 1 changes nothing. The colour
// setter does the storing and the material update.
void GridProperties::setCellBorderAlpha(float value) {
    setCellBorderColor(cellBorderColor().withAlpha(engine::clamp01(value)));
}

void GridProperties::setTerritoryFrontiersAlpha(float value) {
    settings_.territoryFrontiersColor.a = value;
    settings_.territoryDisputedFrontierColor.a = value;
}

void GridProperties::setShowCells(bool value) {
    change(settings_.showCells, value, Change::ShowCells, Notify::Before);
}

void GridProperties::setCellBorderColor(Color value) {
    change(settings_.cellBorderColor, value, Change::CellBorderColor, Notify::Before);
}

void GridProperties::setCellCustomBorderThickness(bool value) {
    change(settings_.cellCustomBorderThickness, value, Change::CellBorderThickness, Notify::After);
}

void GridProperties::setCellBorderThickness(float value) {
    // Asking for 0 stores 0.0001. Asking for 0 again still differs from the field, so the work
    // runs once more.
    if (!store(settings_.cellBorderThickness, value, std::max(value, kMinBorderThickness))) return;
    // Written straight to the field, so thickness and flag share one commit and one notice.
    settings_.cellCustomBorderThickness = true;
    commit(Change::CellBorderThickness, Notify::After);
}

void GridProperties::setCellFillPadding(float value) {
    change(settings_.cellFillPadding, value, Change::CellFillPadding, Notify::After);
}

void GridProperties::setShowTerritories(bool value) {
    change(settings_.showTerritories, value, Change::ShowTerritories, Notify::Before);
}

void GridProperties::setShowTerritoriesInteriorBorders(bool value) {
    // The reaction may only switch an existing layer on or off, while the outer borders below need
    // a rebuild.
    change(settings_.showTerritoriesInteriorBorders, value, Change::ShowInteriorBorders, Notify::Before);
}

void GridProperties::setShowTerritoriesOuterBorders(bool value) {
    change(settings_.showTerritoriesOuterBorders, value, Change::Rebuild, Notify::Before);
}

void GridProperties::setColorizeTerritories(bool value) {
    change(settings_.colorizeTerritories, value, Change::ColorizeTerritories, Notify::Before);
}

void GridProperties::setColorizedTerritoriesAlpha(float value) {
    change(settings_.colorizedTerritoriesAlpha, value, Change::ColorizedAlpha, Notify::Before);
}

void GridProperties::setTerritoryFrontiersColor(Color value) {
    change(settings_.territoryFrontiersColor, value, Change::FrontierColor, Notify::Before);
}

void GridProperties::setTerritoryDisputedFrontierColor(Color value) {
    change(settings_.territoryDisputedFrontierColor, value, Change::DisputedFrontierColor, Notify::Before);
}

void GridProperties::setTerritoryFrontiersThickness(float value) {
    // The floor is 1, so asking for 0.5 stores 1. The frontiers are drawn again only while
    // territories are shown; the material thickness is updated either way.
    if (store(settings_.territoryFrontiersThickness, value, std::max(value, 1.0f)))
        commit(Change::FrontierThickness, Notify::After);
}

void GridProperties::setTerritoryInteriorBorderThickness(float value) {
    if (store(settings_.territoryInteriorBorderThickness, value, std::max(value, 1.0f)))
        commit(Change::InteriorBorders, Notify::After);
}

void GridProperties::setTerritoryInteriorBorderPadding(float value) {
    change(settings_.territoryInteriorBorderPadding, value, Change::InteriorBorders, Notify::After);
}

void GridProperties::setUseGeometryShaders(bool value) {
    change(settings_.useGeometryShaders, value, Change::GeometryShaders, Notify::Before);
}

void GridProperties::setTransparentBackground(bool value) {
    change(settings_.transparentBackground, value, Change::Redraw, Notify::Before);
}

void GridProperties::setSortingOrder(int value) {
    // `Notify::Never` redraws the grid without a notice and leaves the dirty flag to others.
    change(settings_.sortingOrder, value, Change::Redraw, Notify::Never);
}

void GridProperties::setGridMeshDepthOffset(int value) {
    // The three depth offsets share one reaction, so changing all of them runs it three times.
    change(settings_.gridMeshDepthOffset, value, Change::DepthOffset, Notify::After);
}

void GridProperties::setGridSurfaceDepthOffset(int value) {
    change(settings_.gridSurfaceDepthOffset, value, Change::DepthOffset, Notify::After);
}

void GridProperties::setGridSurfaceDepthOffsetTerritory(int value) {
    change(settings_.gridSurfaceDepthOffsetTerritory, value, Change::DepthOffset, Notify::After);
}

void GridProperties::setNearClipFadeEnabled(bool value) {
    change(settings_.nearClipFadeEnabled, value, Change::NearClipFade, Notify::Before);
}

void GridProperties::setNearClipFade(float value) {
    // A negative distance is stored as 0.
    if (store(settings_.nearClipFade, value, std::max(value, 0.0f)))
        commit(Change::NearClipFade, Notify::Before);
}

void GridProperties::setNearClipFadeFallOff(float value) {
    if (store(settings_.nearClipFadeFallOff, value, std::max(value, kMinFallOff)))
        commit(Change::NearClipFade, Notify::Before);
}

void GridProperties::setFarFadeEnabled(bool value) {
    change(settings_.farFadeEnabled, value, Change::FarFade, Notify::Before);
}

void GridProperties::setFarFadeDistance(float value) {
    if (store(settings_.farFadeDistance, value, std::max(value, 0.0f)))
        commit(Change::FarFade, Notify::Before);
}

void GridProperties::setFarFadeFallOff(float value) {
    if (store(settings_.farFadeFallOff, value, std::max(value, kMinFallOff)))
        commit(Change::FarFade, Notify::Before);
}

void GridProperties::setCircularFadeEnabled(bool value) {
    change(settings_.circularFadeEnabled, value, Change::CircularFade, Notify::Before);
}

void GridProperties::setCircularFadeTarget(Ref<Object> value) {
    change(settings_.circularFadeTarget, value, Change::CircularFade, Notify::Before);
}

void GridProperties::setCircularFadeDistance(float value) {
    if (store(settings_.circularFadeDistance, value, std::max(value, 0.0f)))
        commit(Change::CircularFade, Notify::Before);
}

void GridProperties::setCircularFadeFallOff(float value) {
    if (store(settings_.circularFadeFallOff, value, std::max(value, kMinFallOff)))
        commit(Change::CircularFade, Notify::Before);
}

} // namespace Mosa
