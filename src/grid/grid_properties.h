/*
 * Holds a grid's settings and names the work that a change to them calls for, while the derived
 * class does that work. Getters read straight from the one settings_ struct, and a few combine or
 * cap its fields. On the way in, the private change, changeTerrain and commit stand between a
 * setter and the two virtual functions, apply for the work and announceChange for the listeners.
 * Since apply learns only the kind of work, a new value has to be in settings_ before it runs.
 */
#pragma once

#include "grid/grid_settings.h"

#include <utility>

namespace Mosa {

/// A grid's settings as getters and setters; `GridSettings` says what each one means.
///
/// All setters follow one rule. A value equal to the stored one (vectors and colours: very nearly equal)
/// does nothing. Any other is clamped, stored and announced through `OnGridSettingsChanged`, and the grid
/// does the least work that shows it. Regeneration waits for the end of the frame or for `Redraw()`, so many
/// changes cost one. No setter fails.
class GridProperties {
public:
    // Refers to the live settings and is no snapshot: what is read through it follows later
    // setters. Copy the struct to compare the state before and after a change.
    const GridSettings& settings() const { return settings_; }

    /// True from the first change on. Writing true announces a change; writing false does nothing.
    bool isDirty() const { return isDirty_; }
    void setIsDirty(bool value);

    // Shape
    GRID_TOPOLOGY gridTopology() const { return settings_.gridTopology; }
    void setGridTopology(GRID_TOPOLOGY value);
    // Stored apart from the row and column counts; cellCount() is the one to ask for the number
    // that the settings as a whole call for.
    int numCells() const { return settings_.numCells; }
    void setNumCells(int value);
    int rowCount() const { return settings_.rowCount; }
    void setRowCount(int value);
    int columnCount() const { return settings_.columnCount; }
    void setColumnCount(int value);
    int seed() const { return settings_.seed; }
    void setSeed(int value);
    bool evenLayout() const { return settings_.evenLayout; }
    void setEvenLayout(bool value);
    bool pointyTopHexagons() const { return settings_.pointyTopHexagons; }
    void setPointyTopHexagons(bool value);
    bool regularHexagons() const { return settings_.regularHexagons; }
    void setRegularHexagons(bool value);
    float regularHexagonsWidth() const { return settings_.regularHexagonsWidth; }
    void setRegularHexagonsWidth(float value);
    int gridRelaxation() const { return settings_.gridRelaxation; }
    void setGridRelaxation(int value);
    float gridCurvature() const { return settings_.gridCurvature; }
    void setGridCurvature(float value);
    Vec2 cellSize() const { return settings_.cellSize; }
    void setCellSize(Vec2 value);
    // The reference is const, so a single site is changed by copying the list, editing the copy
    // and passing that to the setter. Iterators into the stored list should not be kept across a
    // call of the setter, which may replace its elements.
    const std::vector<Vec2>& voronoiSites() const { return settings_.voronoiSites; }
    void setVoronoiSites(const std::vector<Vec2>& value);
    const std::vector<std::uint8_t>& voronoiSerializationData() const {
        return settings_.voronoiSerializationData;
    }
    void setVoronoiSerializationData(const std::vector<std::uint8_t>& value);
    // Rows come before columns. Both are plain integers, so swapped arguments compile without a
    // word and give a grid of 20 by 10 where 10 by 20 was meant.
    void SetDimensions(int rows, int columns, bool keepCellSize = false);
    int cellRowCount() const { return rowCount(); }
    int cellColumnCount() const { return columnCount(); }
    /// How many cells the settings ask for.
    int cellCount() const;
    // Looks only at whether there are bytes and does not decode them, so it is also true for bytes
    // that cannot be read as a diagram.
    bool hasBakedVoronoi() const { return !settings_.voronoiSerializationData.empty(); }
    /// The settings as generation applies them: on many cells, relaxing and curving cost more than they show.
    int goodGridRelaxation() const { return numCells() > MAX_CELLS_FOR_RELAXATION ? 1 : gridRelaxation(); }
    // The limit itself is still allowed: at exactly MAX_CELLS_FOR_CURVATURE cells the curvature
    // counts in full, and one cell more makes it 0. The stored curvature is not touched, so it
    // counts again once the number of cells drops. Both this and the capped relaxation go by
    // numCells(), not by cellCount().
    float goodGridCurvature() const { return numCells() > MAX_CELLS_FOR_CURVATURE ? 0 : gridCurvature(); }

    // Territories
    int numTerritories() const { return settings_.numTerritories; }
    // Easily mistaken for SetNumTerritories, which differs in the case of its first letter and
    // takes a second argument that decides whether the cells are kept.
    void setNumTerritories(int value);
    bool territoriesHideNeutralCells() const { return settings_.territoriesHideNeutralCells; }
    void setTerritoriesHideNeutralCells(bool value);
    bool allowTerritoriesInsideTerritories() const { return settings_.allowTerritoriesInsideTerritories; }
    void setAllowTerritoriesInsideTerritories(bool value);
    bool territoriesIgnoreHiddenCells() const { return settings_.territoriesIgnoreHiddenCells; }
    void setTerritoriesIgnoreHiddenCells(bool value);
    /// With `preserveCells` the territories are made anew at once, on the same cells.
    void SetNumTerritories(int count, bool preserveCells);
    // Goes by the count alone. showTerritories() is a separate switch and can be true while there
    // are no territories to show.
    bool territoriesAreUsed() const { return numTerritories() > 0; }

    // Masks and terrain filters
    const TexturePtr& gridMask() const { return settings_.gridMask; }
    void setGridMask(const TexturePtr& value);
    bool gridMaskUseScale() const { return settings_.gridMaskUseScale; }
    void setGridMaskUseScale(bool value);
    int gridMaskInsideCount() const { return settings_.gridMaskInsideCount; }
    void setGridMaskInsideCount(int value);
    const TexturePtr& gridFlatMask() const { return settings_.gridFlatMask; }
    void setGridFlatMask(const TexturePtr& value);
    bool cellsFlat() const { return settings_.cellsFlat; }
    void setCellsFlat(bool value);
    float cellsMaxSlope() const { return settings_.cellsMaxSlope; }
    void setCellsMaxSlope(float value);
    float cellsMaxHeightDifference() const { return settings_.cellsMaxHeightDifference; }
    void setCellsMaxHeightDifference(float value);
    float cellsMinimumAltitude() const { return settings_.cellsMinimumAltitude; }
    void setCellsMinimumAltitude(float value);
    float cellsMaximumAltitude() const { return settings_.cellsMaximumAltitude; }
    void setCellsMaximumAltitude(float value);
    bool cellsMinimumAltitudeClampVertices() const { return settings_.cellsMinimumAltitudeClampVertices; }
    void setCellsMinimumAltitudeClampVertices(bool value);
    bool cellsMaximumAltitudeClampVertices() const { return settings_.cellsMaximumAltitudeClampVertices; }
    void setCellsMaximumAltitudeClampVertices(bool value);

    // Placement
    Vec2 gridCenter() const { return settings_.gridCenter; }
    // The getter hands out a copy, so one axis is changed by reading the vector, editing it and
    // setting it again. Because nearly equal vectors are taken as no change, steps smaller than
    // that tolerance are lost if each starts from the getter's value; the caller has to add them
    // up first.
    void setGridCenter(Vec2 value);
    Vec2 gridScale() const { return settings_.gridScale; }
    void setGridScale(Vec2 value);
    float gridElevation() const { return settings_.gridElevation; }
    void setGridElevation(float value);
    float gridElevationBase() const { return settings_.gridElevationBase; }
    void setGridElevationBase(float value);
    float gridMinElevationMultiplier() const { return settings_.gridMinElevationMultiplier; }
    void setGridMinElevationMultiplier(float value);
    float gridCameraOffset() const { return settings_.gridCameraOffset; }
    void setGridCameraOffset(float value);
    float gridNormalOffset() const { return settings_.gridNormalOffset; }
    void setGridNormalOffset(float value);
    float gridRoughness() const { return settings_.gridRoughness; }
    void setGridRoughness(float value);
    int heightmapSize() const { return settings_.heightmapSize; }
    void setHeightmapSize(int value);
    Ref<Object> terrainObject() const { return settings_.terrainObject; }
    void setTerrainObject(Ref<Object> value);
    const std::string& terrainObjectsPrefix() const { return settings_.terrainObjectsPrefix; }
    void setTerrainObjectsPrefix(const std::string& value);
    LayerMask terrainObjectsLayerMask() const { return settings_.terrainObjectsLayerMask; }
    void setTerrainObjectsLayerMask(LayerMask value);
    bool terrainObjectsSearchGlobal() const { return settings_.terrainObjectsSearchGlobal; }
    void setTerrainObjectsSearchGlobal(bool value);
    Vec2 terrainMeshPivot() const { return settings_.terrainMeshPivot; }
    void setTerrainMeshPivot(Vec2 value);
    // Forwards to the setter, so both names follow the same rules and neither does more than the
    // other.
    void SetTerrain(Ref<Object> terrain) { setTerrainObject(terrain); }
    // Added up on each call, so no stored sum has to be kept in step with the two settings. An
    // elevation of 0.5 on a base of 0.25 gives 0.75.
    float gridElevationCurrent() const { return gridElevation() + gridElevationBase(); }

    // Cell borders
    bool showCells() const { return settings_.showCells; }
    void setShowCells(bool value);
    Color cellBorderColor() const { return settings_.cellBorderColor; }
    void setCellBorderColor(Color value);
    bool cellCustomBorderThickness() const { return settings_.cellCustomBorderThickness; }
    void setCellCustomBorderThickness(bool value);
    float cellBorderThickness() const { return settings_.cellBorderThickness; }
    void setCellBorderThickness(float value);
    float cellFillPadding() const { return settings_.cellFillPadding; }
    void setCellFillPadding(float value);
    // Has no field of its own but is the alpha channel of the border colour. Setting a whole
    // colour therefore sets this too, and a caller who wants to keep the alpha must put it into
    // the new colour.
    float cellBorderAlpha() const { return settings_.cellBorderColor.a; }
    void setCellBorderAlpha(float value);

    // Territory frontiers and surfaces
    bool showTerritories() const { return settings_.showTerritories; }
    void setShowTerritories(bool value);
    bool showTerritoriesInteriorBorders() const { return settings_.showTerritoriesInteriorBorders; }
    void setShowTerritoriesInteriorBorders(bool value);
    bool showTerritoriesOuterBorders() const { return settings_.showTerritoriesOuterBorders; }
    void setShowTerritoriesOuterBorders(bool value);
    bool colorizeTerritories() const { return settings_.colorizeTerritories; }
    void setColorizeTerritories(bool value);
    // A field of its own, unlike the alphas of cell borders and frontiers, which are part of their
    // colours.
    float colorizedTerritoriesAlpha() const { return settings_.colorizedTerritoriesAlpha; }
    void setColorizedTerritoriesAlpha(float value);
    // Has no getter beside it; the colour is read as settings().territoryFrontiersColor.
    void setTerritoryFrontiersColor(Color value);
    void setTerritoryDisputedFrontierColor(Color value);
    float territoryFrontiersThickness() const { return settings_.territoryFrontiersThickness; }
    void setTerritoryFrontiersThickness(float value);
    float territoryInteriorBorderThickness() const { return settings_.territoryInteriorBorderThickness; }
    void setTerritoryInteriorBorderThickness(float value);
    float territoryInteriorBorderPadding() const { return settings_.territoryInteriorBorderPadding; }
    void setTerritoryInteriorBorderPadding(float value);
    /// Of both frontier colours. It shows when the grid is next enabled or a colour is next set.
    float territoryFrontiersAlpha() const { return settings_.territoryFrontiersColor.a; }
    // The getter looks at the ordinary frontier colour only. Once the disputed colour has been set
    // by itself, its alpha can differ from what the getter returns.
    void setTerritoryFrontiersAlpha(float value);

    // Rendering
    bool useGeometryShaders() const { return settings_.useGeometryShaders; }
    void setUseGeometryShaders(bool value);
    bool transparentBackground() const { return settings_.transparentBackground; }
    void setTransparentBackground(bool value);
    int sortingOrder() const { return settings_.sortingOrder; }
    void setSortingOrder(int value);
    int gridMeshDepthOffset() const { return settings_.gridMeshDepthOffset; }
    void setGridMeshDepthOffset(int value);
    int gridSurfaceDepthOffset() const { return settings_.gridSurfaceDepthOffset; }
    void setGridSurfaceDepthOffset(int value);
    int gridSurfaceDepthOffsetTerritory() const { return settings_.gridSurfaceDepthOffsetTerritory; }
    void setGridSurfaceDepthOffsetTerritory(int value);
    // Reads the mesh offset only, so it says nothing about the offsets of the surfaces. Callers
    // still compile but get a warning.
    [[deprecated("Use gridMeshDepthOffset or gridSurfaceDepthOffset.")]] int gridDepthOffset() const {
        return gridMeshDepthOffset();
    }
    // Moves the mesh alone. A caller who wants cell or territory surfaces to move along has to set
    // gridSurfaceDepthOffset and gridSurfaceDepthOffsetTerritory too.
    [[deprecated("Use gridMeshDepthOffset or gridSurfaceDepthOffset.")]] void setGridDepthOffset(int value) {
        setGridMeshDepthOffset(value);
    }

    // Fading of lines
    bool nearClipFadeEnabled() const { return settings_.nearClipFadeEnabled; }
    void setNearClipFadeEnabled(bool value);
    float nearClipFade() const { return settings_.nearClipFade; }
    void setNearClipFade(float value);
    float nearClipFadeFallOff() const { return settings_.nearClipFadeFallOff; }
    void setNearClipFadeFallOff(float value);
    bool farFadeEnabled() const { return settings_.farFadeEnabled; }
    void setFarFadeEnabled(bool value);
    float farFadeDistance() const { return settings_.farFadeDistance; }
    void setFarFadeDistance(float value);
    float farFadeFallOff() const { return settings_.farFadeFallOff; }
    void setFarFadeFallOff(float value);
    bool circularFadeEnabled() const { return settings_.circularFadeEnabled; }
    void setCircularFadeEnabled(bool value);
    Ref<Object> circularFadeTarget() const { return settings_.circularFadeTarget; }
    void setCircularFadeTarget(Ref<Object> value);
    float circularFadeDistance() const { return settings_.circularFadeDistance; }
    void setCircularFadeDistance(float value);
    float circularFadeFallOff() const { return settings_.circularFadeFallOff; }
    void setCircularFadeFallOff(float value);

    // Highlight
    HIGHLIGHT_MODE highlightMode() const { return settings_.highlightMode; }
    void setHighlightMode(HIGHLIGHT_MODE value);
    HIGHLIGHT_EFFECT highlightEffect() const { return settings_.highlightEffect; }
    void setHighlightEffect(HIGHLIGHT_EFFECT value);
    OVERLAY_MODE overlayMode() const { return settings_.overlayMode; }
    void setOverlayMode(OVERLAY_MODE value);
    Color cellHighlightColor() const { return settings_.cellHighlightColor; }
    void setCellHighlightColor(Color value);
    Color cellHighlightColor2() const { return settings_.cellHighlightColor2; }
    void setCellHighlightColor2(Color value);
    Color cellHighlightBorderColor() const { return settings_.cellHighlightBorderColor; }
    void setCellHighlightBorderColor(Color value);
    float cellHighlightBorderSize() const { return settings_.cellHighlightBorderSize; }
    void setCellHighlightBorderSize(float value);
    bool cellHighlightUseCellColor() const { return settings_.cellHighlightUseCellColor; }
    void setCellHighlightUseCellColor(bool value);
    bool cellHighlightNonVisible() const { return settings_.cellHighlightNonVisible; }
    void setCellHighlightNonVisible(bool value);
    Color territoryHighlightColor() const { return settings_.territoryHighlightColor; }
    void setTerritoryHighlightColor(Color value);
    Color territoryHighlightColor2() const { return settings_.territoryHighlightColor2; }
    void setTerritoryHighlightColor2(Color value);
    float highlightFadeMin() const { return settings_.highlightFadeMin; }
    void setHighlightFadeMin(float value);
    float highlightFadeAmount() const { return settings_.highlightFadeAmount; }
    void setHighlightFadeAmount(float value);
    float highlightScaleMin() const { return settings_.highlightScaleMin; }
    void setHighlightScaleMin(float value);
    float highlightScaleMax() const { return settings_.highlightScaleMax; }
    void setHighlightScaleMax(float value);
    float highlightFadeSpeed() const { return settings_.highlightFadeSpeed; }
    void setHighlightFadeSpeed(float value);

    // Pointer
    float highlightMinimumTerrainDistance() const { return settings_.highlightMinimumTerrainDistance; }
    void setHighlightMinimumTerrainDistance(float value);
    bool allowHighlightWhileDragging() const { return settings_.allowHighlightWhileDragging; }
    void setAllowHighlightWhileDragging(bool value);
    bool respectOtherUI() const { return settings_.respectOtherUI; }
    void setRespectOtherUI(bool value);
    LayerMask blockingMask() const { return settings_.blockingMask; }
    void setBlockingMask(LayerMask value);
    bool enableRectangleSelection() const { return settings_.enableRectangleSelection; }
    void setEnableRectangleSelection(bool value);
    bool enableGridEditor() const { return settings_.enableGridEditor; }
    void setEnableGridEditor(bool value);

    // Path finding
    HeuristicFormula pathFindingHeuristicFormula() const { return settings_.pathFindingHeuristicFormula; }
    void setPathFindingHeuristicFormula(HeuristicFormula value);
    int pathFindingMaxSteps() const { return settings_.pathFindingMaxSteps; }
    void setPathFindingMaxSteps(int value);
    float pathFindingMaxCost() const { return settings_.pathFindingMaxCost; }
    void setPathFindingMaxCost(float value);
    bool pathFindingUseDiagonals() const { return settings_.pathFindingUseDiagonals; }
    void setPathFindingUseDiagonals(bool value);
    float pathFindingHeavyDiagonalsCost() const { return settings_.pathFindingHeavyDiagonalsCost; }
    void setPathFindingHeavyDiagonalsCost(float value);
    bool pathFindingIncludeInvisibleCells() const { return settings_.pathFindingIncludeInvisibleCells; }
    void setPathFindingIncludeInvisibleCells(bool value);

protected:
    /// The work that a changed setting calls for.
    enum class Change {
        // Storing the value is all there is to do. A value added to this list does nothing by
        // itself: the derived class has to handle it in apply.
        Stored,
        // Later and Now tell apart work that can be put off, so that several changes share one
        // run, and work whose result has to be there at once. The two Refilter values are split in
        // the same way.
        RegenerateLater,
        RegenerateNow,
        RegenerateTerritories,
        Rebuild,
        Redraw,
        QueueFullRedraw,
        // A change hands over one value, so steps that belong together have a value of their own
        // here instead of taking two calls.
        RescaleAndRedraw,
        RescaleAndRebuild,
        ComputeGridScale,
        ScaleByCellSize,
        ReloadGridMask,
        ReloadFlatMask,
        RefilterLater,
        RefilterNow,
        FitToTerrain,
        ReplaceTerrain,
        TerrainPivot,
        // From here on the values are named after a setting or a group of settings and not after a
        // kind of work. A group such as FarFade has one value for its switch, distance and
        // fall-off, so apply cannot tell which of them changed and has to read them all from
        // settings_.
        ShowCells,
        ShowTerritories,
        ShowInteriorBorders,
        CellBorderColor,
        CellBorderThickness,
        CellFillPadding,
        ColorizeTerritories,
        ColorizedAlpha,
        FrontierColor,
        DisputedFrontierColor,
        FrontierThickness,
        InteriorBorders,
        GeometryShaders,
        DepthOffset,
        NearClipFade,
        FarFade,
        CircularFade,
        HighlightMode,
        HighlightEffect,
        HighlightColors,
        RectangleSelection
    };

    // The initial settings do not come through the setters, so their counts are brought into range
    // here. Nothing is announced for them, and isDirty_ stays false.
    explicit GridProperties(GridSettings initial) : settings_(withCountsInRange(std::move(initial))) {}
    // Protected and not virtual: code outside cannot delete a grid through a pointer to this base,
    // which would skip the derived destructor.
    ~GridProperties() = default;

    // Pure virtual, so it must not be called from this class's constructor or destructor. The
    // derived class has to bring about the first state of the grid itself.
    virtual void apply(Change change) = 0;
    // Carries no word of which setting changed; listeners get the grid and have to look. They may
    // call setters in turn, so after this returns settings_ can hold newer values than those just
    // announced.
    virtual void announceChange() = 0;

    // Open to the derived class, but a direct write goes round the comparison, the clamping and
    // the announcement, and does not mark the grid as dirty. Whoever writes here has to see to the
    // range and to the work that follows.
    GridSettings settings_;

private:
    /// When a change is announced, relative to its work.
    enum class Notify { Never, Before, After };

    /// Settings are taken as given, but for counts beyond a setter's range, which become its top, and
    /// negative ones, which become zero: so nothing computed from them can overflow. Zero rows or columns
    /// still make no cells.
    static GridSettings withCountsInRange(GridSettings settings);

    // Takes neither field nor value, so what changes must be stored before the call. With
    // Notify::Before, listeners find the new settings while the grid still shows the old ones;
    // with After, the work has been done or, if it can wait, been put off.
    void commit(Change work, Notify notify);
    // The field is passed by reference so that it can be written in place. Both arguments must
    // have exactly the same type, as T is deduced from each: an integer for a float field does not
    // compile, which keeps silent conversions out.
    template <class T>
    void change(T& field, const T& value, Change work, Notify notify);
    // Leaves its caller no choice of work or of the moment to announce it, so the settings that go
    // through here are all treated alike in both.
    template <class T>
    void changeTerrain(T& field, const T& value);

    // Private, unlike settings_, so the derived class can raise it only through setIsDirty and
    // cannot lower it that way.
    bool isDirty_ = false;
};

} // namespace Mosa
