/*
 * Shows a plain tooltip for the object under the pointer. `onPointerEnter` looks for a canvas
 * above the object: with one the text appears at once, without one `onUpdate` counts a delay down
 * first. Both ways show `description`, which a stat or place kind overwrites just before.
 */
#include "tiles/show_tool_tip.h"

#include "engine/ui/canvas.h"
#include "services/run_data.h"
#include "services/sound_manager.h"
#include "tiles/card_texts.h"
#include "tiles/tip.h"
#include "worldmap/grid_click_detector.h"

#include <fmt/core.h>

namespace vell {
namespace {

/// From here the MISC table holds a title and a text for each kind of place, in the order of the kinds.
constexpr int kFirstPlaceRow = 4;

bool isMapCovered() {
    return RunData::gridClick && RunData::gridClick->windowsOpen > 0;
}

std::string attributeText(tipStatType stat) {
    // Relies on the stats, the labels from Strength on and the first MISC rows sharing one order.
    // `agiStatTip` gives 2 - 1 = 1, so the label after Strength and MISC row 1.
    const int attribute = static_cast<int>(stat) - static_cast<int>(tipStatType::strStatTip);
    return ShowToolTip::createTooltip(
        translated(static_cast<int>(CardLabel::Strength) + attribute, langugeType::UI),
        translated(attribute, langugeType::MISC));
}

std::string placeText(worldMapDescType place) {
    // Each kind takes two rows, counted from `boss`. For `heal` that is 4 + 2 * (3 - 1) = 8, so
    // the title is in row 8 and the text in row 9.
    const int row = kFirstPlaceRow + 2 * (static_cast<int>(place) - static_cast<int>(worldMapDescType::boss));
    return ShowToolTip::createTooltip(translated(row, langugeType::MISC),
                                      translated(row + 1, langugeType::MISC));
}

void showPlainly(const std::string& text) {
    if (RunData::tip && !text.empty()) RunData::tip->onlyTxtTooltip(text);
}

} // namespace

std::string ShowToolTip::createTooltip(std::string_view title, std::string_view desc) {
    return fmt::format("<b>{}</b> \n{}", title, desc);
}

void ShowToolTip::setArtifactToolTip(int ID) {
    description =
        translated(ID, langugeType::ARTIFACTTITLE) + "\n" + translated(ID, langugeType::ARTIFACTDESC);
}

void ShowToolTip::setSkillToolTip(int ID) {
    description = translated(ID, langugeType::NODEDESC);
}

void ShowToolTip::onPointerEnter(const PointerEvent&) {
    hoveredOnMap_ = !object()->getInParent<Canvas>();
    if (hoveredOnMap_) return;

    if (!noMouseOverSfx && RunData::soundManager) RunData::soundManager->tooltip();
    if (statTip != tipStatType::none) description = attributeText(statTip);
    showPlainly(description);
}

void ShowToolTip::onPointerExit(const PointerEvent&) {
    // The flag is cleared whatever the outcome, which stops the countdown. If a window covers the
    // map, the tooltip is left alone, as it may belong to that window.
    if (std::exchange(hoveredOnMap_, false) && isMapCovered()) return;
    hideTooltip();
    worldMapToolTipDelay = worldMapToolTipDelayMaxTime;
}

void ShowToolTip::onUpdate() {
    if (!hoveredOnMap_) return;
    worldMapToolTipDelay -= deltaTime();
    // Once the delay has run out this holds on every frame, so a tip held back by a window appears
    // when the window closes.
    if (worldMapToolTipDelay <= 0 && !isMapCovered()) showMapTip();
}

void ShowToolTip::showMapTip() {
    const Ref<Tip> tip = RunData::tip;
    // Called on each frame, so it stops when this very text is already showing.
    if (!tip || (tip->isShowing() && tip->tipOnly && tip->data == description)) return;
    if (worldMapTip != worldMapDescType::none && worldMapTip != worldMapDescType::tree)
        description = placeText(worldMapTip);
    showPlainly(description);
}

} // namespace vell
