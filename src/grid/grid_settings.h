#pragma once

#include "grid/types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Mosa {

enum class GRID_TOPOLOGY { Irregular = 0, Box = 1, Hexagonal = 3 };
enum class HIGHLIGHT_MODE { None = 0, Territories = 1, Cells = 2 };
enum class HIGHLIGHT_EFFECT {
    Default = 0,
    TextureAdditive = 1,
    TextureMultiply = 2,
    TextureColor = 3,
    TextureScale = 4,
    None = 5,
    DualColors = 6
};
/// Whether the highlight is drawn over everything or hidden by what stands in front of it.
enum class OVERLAY_MODE { Overlay = 0, Ground = 1 };
enum class HeuristicFormula {
    Manhattan = 1,
    MaxDXDY = 2,
    DiagonalShortCut = 3,
    Euclidean = 4,
    EuclideanNoSQR = 5,
    Custom1 = 6
};

/// Everything that can be tuned on a grid, with its default.
///
/// A grid is made from one of these, taken as it stands but for counts beyond their range, and is generated
/// once. Afterwards each field is read as `grid.name()` and changed with `grid.setName(value)`; see
/// `GridProperties`.
struct GridSettings {
    // Shape

    GRID_TOPOLOGY gridTopology = GRID_TOPOLOGY::Irregular;
    /// Of an irregular grid, 2 to 20,000. Every generation writes back the number it aimed for.
    int numCells = 3;
    /// 2 to 1000, as is `columnCount`. Their setters regenerate at once; `SetDimensions` waits for the frame.
    int rowCount = 8;
    int columnCount = 8;
    /// Generation reseeds the global generator with it.
    int seed = 1;
    /// Raises the odd columns (shifts the odd rows of pointy hexagons) instead of the even ones.
    bool evenLayout = false;
    bool pointyTopHexagons = false;
    /// Chooses `gridScale` so that hexagons are regular and `regularHexagonsWidth` world units across.
    bool regularHexagons = false;
    float regularHexagonsWidth = 0;
    /// Rounds that even out irregular cells; one above 1000 cells.
    int gridRelaxation = 1;
    /// Bends the inner edges; ignored above 500 cells.
    float gridCurvature = 0;
    /// In world units. Setting it chooses `gridScale`, and every full redraw works it out anew from that.
    Vec2 cellSize{};
    /// The first sites of an irregular grid, in the unit square; the rest are random. One that is not finite
    /// is passed over with a warning.
    std::vector<Vec2> voronoiSites;
    /// A baked irregular grid, read in place of computing one.
    std::vector<std::uint8_t> voronoiSerializationData;

    // Territories

    /// 0 to 512.
    int numTerritories = 3;
    /// A hidden territory hides its cells.
    bool territoriesHideNeutralCells = false;
    /// Cuts enclosed territories out of the enclosing one's surface.
    bool allowTerritoriesInsideTerritories = false;
    bool territoriesIgnoreHiddenCells = false;

    // Masks and terrain filters

    /// A cell is visible when `gridMaskInsideCount` of its corners lie on texels that are not clear.
    TexturePtr gridMask;
    /// The mask spans the grid's scaled rectangle rather than the quad.
    bool gridMaskUseScale = false;
    int gridMaskInsideCount = 1;
    /// With `cellsFlat`, marks the cells that are drawn level on a terrain; without it all are.
    TexturePtr gridFlatMask;
    bool cellsFlat = false;
    /// From 0 (level ground only) to 1 (no limit).
    float cellsMaxSlope = 1;
    /// Between the corners of one cell; 0 is no limit, here and for the two altitudes.
    float cellsMaxHeightDifference = 0;
    float cellsMinimumAltitude = 0;
    float cellsMaximumAltitude = 0;
    /// Also holds the points of lines and surfaces to the altitude.
    bool cellsMinimumAltitudeClampVertices = false;
    bool cellsMaximumAltitudeClampVertices = false;

    // Placement

    /// Grid-local space is the unit square times `gridScale` plus `gridCenter`.
    Vec2 gridCenter{};
    Vec2 gridScale{1, 1};
    /// Above the terrain, added to `gridElevationBase`.
    float gridElevation = 0;
    float gridElevationBase = 0;
    /// Scales the small lift that keeps lines off the ground. A negative value is ignored.
    float gridMinElevationMultiplier = 1;
    float gridCameraOffset = 0;
    float gridNormalOffset = 0;
    /// How far lines and surfaces may stray from the terrain, as a share of its height.
    float gridRoughness = 0.01f;
    /// A power of two plus one. It takes effect at the next `Redraw()`; 0 or less is ignored.
    int heightmapSize = 513;
    Ref<Object> terrainObject;
    /// These three choose the objects of a terrain that is made of several meshes.
    std::string terrainObjectsPrefix;
    LayerMask terrainObjectsLayerMask = ~0u;
    bool terrainObjectsSearchGlobal = false;
    Vec2 terrainMeshPivot{0.5f, 0.5f};

    // Cell borders

    bool showCells = true;
    Color cellBorderColor = engine::colors::kGreen;
    /// Draws `cellBorderThickness` instead of hairlines. Setting a thickness turns it on.
    bool cellCustomBorderThickness = false;
    float cellBorderThickness = 1;
    /// Grows surfaces, or shrinks them when negative, in hundredths of a grid-local unit.
    float cellFillPadding = 0;

    // Territory frontiers and surfaces

    bool showTerritories = false;
    bool showTerritoriesInteriorBorders = false;
    bool showTerritoriesOuterBorders = true;
    bool colorizeTerritories = false;
    float colorizedTerritoriesAlpha = 0.7f;
    Color territoryFrontiersColor = engine::colors::kGreen;
    /// Of frontiers between two territories. Left clear, it is `territoryFrontiersColor`.
    Color territoryDisputedFrontierColor = engine::colors::kGreen;
    /// 1 is a hairline.
    float territoryFrontiersThickness = 1;
    float territoryInteriorBorderThickness = 3;
    float territoryInteriorBorderPadding = -0.6f;

    // Rendering

    /// Widens thick lines on the graphics card rather than in the mesh.
    bool useGeometryShaders = true;
    /// Hides the grid's quad and draws the rest among the scene's transparent things.
    bool transparentBackground = false;
    int sortingOrder = 0;
    int gridMeshDepthOffset = -1;
    int gridSurfaceDepthOffset = -1;
    int gridSurfaceDepthOffsetTerritory = -1;

    // Fading of lines; the near and far fades work only on a terrain

    bool nearClipFadeEnabled = false;
    float nearClipFade = 25;
    float nearClipFadeFallOff = 50;
    bool farFadeEnabled = false;
    float farFadeDistance = 500;
    float farFadeFallOff = 50;
    bool circularFadeEnabled = false;
    Ref<Object> circularFadeTarget;
    float circularFadeDistance = 500;
    float circularFadeFallOff = 50;

    // Highlight

    /// The pointer finds cells, and raises their events, only in mode `Cells`.
    HIGHLIGHT_MODE highlightMode = HIGHLIGHT_MODE::Cells;
    HIGHLIGHT_EFFECT highlightEffect = HIGHLIGHT_EFFECT::Default;
    OVERLAY_MODE overlayMode = OVERLAY_MODE::Overlay;
    Color cellHighlightColor{1, 0, 0, 0.8f};
    Color cellHighlightColor2{0, 1, 0, 0.8f};
    Color cellHighlightBorderColor = engine::colors::kWhite;
    /// A share of the cell's size; for box grids.
    float cellHighlightBorderSize = 0;
    /// A cell with a colour of its own is highlighted in that colour.
    bool cellHighlightUseCellColor = false;
    bool cellHighlightNonVisible = true;
    Color territoryHighlightColor{1, 0, 0, 0.8f};
    Color territoryHighlightColor2{0, 1, 0, 0.8f};
    /// The highlight pulses between this and `highlightFadeAmount`; an amount of 0 stops the pulse.
    float highlightFadeMin = 0;
    float highlightFadeAmount = 0.5f;
    float highlightScaleMin = 0.75f;
    float highlightScaleMax = 1.1f;
    float highlightFadeSpeed = 1;

    // Pointer

    /// Terrain nearer to the camera than this is not hit.
    float highlightMinimumTerrainDistance = 1;
    bool allowHighlightWhileDragging = false;
    /// The pointer is ignored while it is over the interface.
    bool respectOtherUI = true;
    /// Colliders on these layers hide the grid from the pointer.
    LayerMask blockingMask = 0;
    bool enableRectangleSelection = false;
    /// For editing tools; the grid only keeps it.
    bool enableGridEditor = true;

    // Path finding

    HeuristicFormula pathFindingHeuristicFormula = HeuristicFormula::EuclideanNoSQR;
    /// The two limits of a search that names none of its own.
    int pathFindingMaxSteps = 2000;
    float pathFindingMaxCost = 200000;
    bool pathFindingUseDiagonals = true;
    float pathFindingHeavyDiagonalsCost = 1.4f;
    /// Only kept: every search takes this as an argument.
    bool pathFindingIncludeInvisibleCells = true;
};

} // namespace Mosa
