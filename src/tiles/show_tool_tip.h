#pragma once

#include "services/prelude.h"

#include <string>
#include <string_view>
#include <utility>

namespace vell {

enum class tipStatType { none, strStatTip, agiStatTip, intStatTip, wisStatTip };

enum class worldMapDescType { none, boss, enemy, heal, cardShop, randEvent, wpnShop, recruitShop, tree };

/// Shows a plain tooltip while the pointer is on its object: at once under a canvas, where something must
/// catch the pointer, and after a delay on the map, where the object needs a collider.
///
/// An empty description shows nothing, nor does anything show while the tooltip's scene is not loaded.
class ShowToolTip : public Component {
public:
    static std::string createTooltip(std::string_view title, std::string_view desc);

    void setArtifactToolTip(int ID);
    /// For a node of the skill tree.
    void setSkillToolTip(int ID);
    void setDescrip(std::string descrip) { description = std::move(descrip); }

    void onStart() override { worldMapToolTipDelay = worldMapToolTipDelayMaxTime; }
    void onUpdate() override;
    void onDisable() override { hoveredOnMap_ = false; }
    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;

    // A kind brings its own description.
    tipStatType statTip = tipStatType::none;
    worldMapDescType worldMapTip = worldMapDescType::none;
    std::string description;
    /// Seconds for which the pointer must still rest on a map object.
    float worldMapToolTipDelay = 0;
    float worldMapToolTipDelayMaxTime = 0;
    bool noMouseOverSfx = false;

private:
    void showMapTip();

    bool hoveredOnMap_ = false;
};

} // namespace vell
