#pragma once

/// What stands on the world map, and the measures that its scene is built to.

#include "engine/render/sprite_renderer.h"
#include "services/prelude.h"

#include <string>

namespace vell {

class GridExperiment;

namespace map {

/// The map's camera sees half as much again as the fight's, so its pictures are scaled up to match.
inline constexpr float kZoom = 1.5f;
inline constexpr float kUnitsPerPixel = kZoom / kPixelsPerUnit;
inline constexpr float kCellWidth = 80 * kUnitsPerPixel;
inline constexpr float kCellHeight = kCellWidth * 1.1547005f;

/// What is drawn over what.
namespace layer {
inline constexpr int kSea = -30;
inline constexpr int kCliffs = -20;
inline constexpr int kGround = -10;
inline constexpr int kMarkers = -8;
inline constexpr int kPlaces = -6;
inline constexpr int kFog = -4;
inline constexpr int kHero = -2;
inline constexpr int kWeather = 5;
} // namespace layer

/// The sprite "Map/<world>_<name>" of world 0, 1 or 2.
const Sprite* worldSprite(int world, std::string_view name);
/// A sprite as a new child of `parent`, `offset` design pixels from it.
Ref<SpriteRenderer> addSprite(Ref<Object> parent, const Sprite* sprite, int order, Vec2 offset = {});

/// Gives the generator its trees, decorations and places.
void furnishPlaces(GridExperiment& generator);
/// Marks a cell that the hero may step to.
const Prefab* markerTemplate();
/// The hero's figure: hidden, and far from any cell.
Ref<Object> buildHero();

} // namespace map
} // namespace vell
