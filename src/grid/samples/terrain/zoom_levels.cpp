/*
 * Shows a map through a grid that is rescaled, recentred and recoloured as the camera zooms and
 * pans. Each frame ZoomManager applies the scroll, then the drag, and calls UpdateGrid only if the
 * camera has moved. UpdateGrid picks a level from the size of a cell on screen, fits the grid to
 * it and has UpdateGridContents sample the map for each cell. Rays against the background plane
 * supply the world points for both dragging and centring. The plane and the texture are assigned
 * after the script is added, but onStart already needs them, so it has to run after build has set
 * them.
 */
#include "grid/samples/grid_samples.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/display.h"
#include "grid/fast_math.h"
#include "grid/misc.h"
#include "grid/samples/stage/cell_visits.h"
#include "grid/samples/stage/pictures.h"
#include "grid/samples/stage/stage.h"

#include <fmt/core.h>

#include <cmath>

namespace samples {
namespace {

/// The grid covers little more than the view: it shrinks and follows as the camera comes closer.
class ZoomManager : public GuiComponent {
public:
    static constexpr float kFarthest = -500;
    static constexpr float kNearest = -1;

    TexturePtr worldTexture;
    Ref<Object> backgroundPlane;
    float zoomSpeed = 10;
    /// As a share of the screen's height.
    float maxCellSize = 0.08f;

    void onStart() override {
        mosa = Cellmosaic::instance();
        camera_ = Camera::main();
        initialScale = mosa->object()->localScale().x;
        // Both measurements have to be taken before UpdateGrid rescales the grid: later code
        // treats them as the full, unscaled size.
        canvasWorldSize = mosa->GetRect(true).size();
        UpdateGrid();
    }

    void onUpdate() override {
        zoom();
        pan();
        const Vec3 position = camera_->object()->position();
        if (std::exchange(lastCameraPosition, position) != position) UpdateGrid();
    }

    void onGui(Gui& gui) override {
        const float distance = -camera_->object()->position().z;
        banner(gui, 5, fmt::format("Distance: {}   Current Zoom Level: {}", distance, currentZoomLevel),
               kWhiteCentred);
        banner(gui, 25, fmt::format("Cell Size (height): {}", cellSize), kWhiteCentred);
    }

private:
    void zoom() {
        Vec3 position = camera_->object()->position();
        // The square root slows the zoom near the map: the factor is 1 at -500, 0.5 at -125 and
        // 0.1 at -5. A scroll of -1 at the farthest point with speed 40 moves the camera from -500
        // to -460.
        position.z -= input().scroll().y * std::sqrt(position.z / kFarthest) * zoomSpeed;
        // Keeping z negative also keeps the ratio under the next frame's square root positive.
        position.z = std::clamp(position.z, kFarthest, kNearest);
        camera_->object()->setPosition(position);
    }

    /// Keeps the point that was grabbed under the pointer.
    void pan() {
        if (!input().isHeld(MouseButton::Left)) {
            dragging = false;
            return;
        }
        const Vec2 pointer = input().pointer();
        if (std::exchange(oldMousePos, pointer) == pointer) return;
        const std::optional<Vec3> hit = GetWorldHitFromRay(camera_->screenRay(pointer));
        if (!hit) return;
        // Only the first hit of a drag is stored. Moving the camera brings that same point back
        // under the pointer, so later hits are compared with it and it must not be updated.
        if (!std::exchange(dragging, true)) lastHitPos = *hit;
        // Only x and y change, so a drag leaves the zoom distance alone.
        camera_->object()->setPosition(camera_->object()->position() - Vec3{Vec2{*hit - lastHitPos}, 0});
    }

    void UpdateGrid() {
        // The measured cell is already shrunk by level + 1, so multiplying undoes that and gives
        // the height at full scale. At first the level is -1, which makes the size 0 and the level
        // 0.
        cellSize = mosa->CellGetViewportSize(0).y * static_cast<float>(currentZoomLevel + 1);
        // A full-scale height of 0.24 with a maximum of 0.08 gives level 3, so the grid shrinks to
        // a quarter and its cells show at 0.06. The extra one in the divisor keeps cells below the
        // maximum even when the level is rounded down.
        const int level = FastMath::RoundToInt(cellSize / maxCellSize);
        // The new level is stored in either case. With an unchanged level the costly recolouring
        // is skipped, unless a pan has brought an edge of the grid into view.
        if (std::exchange(currentZoomLevel, level) == level && gridCoversView()) return;

        mosa->object()->setLocalScale({Vec2{initialScale / static_cast<float>(level + 1)}, 1});
        // If the middle of the screen is off the plane, the grid keeps its centre but is still
        // rescaled and recoloured.
        if (const std::optional<Vec3> middle = GetWorldHitFromRay(camera_->screenRay(screenSize() / 2.0f)))
            mosa->SetGridCenterWorldPosition({Vec2{*middle}, 0}, true);
        UpdateGridContents();
    }

    // Two opposite corners are enough because the camera is never turned, so the grid's sides stay
    // parallel to the screen's.
    bool gridCoversView() const {
        const Rect rect = mosa->GetRect(true);
        const Vec2 min = camera_->worldToScreen({rect.min(), 0});
        const Vec2 max = camera_->worldToScreen({rect.max(), 0});
        return min.x <= 0 && min.y <= 0 && max.x >= screenSize().x && max.y >= screenSize().y;
    }

    std::optional<Vec3> GetWorldHitFromRay(const Ray& ray) const {
        // Goes through all the hits, since something else may lie in front of the plane.
        for (const RayHit& hit : raycastAll(ray)) {
            if (hit.collider->object() == backgroundPlane) return hit.point;
        }
        return std::nullopt;
    }

    void UpdateGridContents() {
        for (int cell = 0; cell < countOf(mosa->cells); ++cell) {
            const Vec2 place = Vec2{mosa->CellGetPosition(cell)} / canvasWorldSize;
            // Dividing by the full size puts the map between -0.5 and 0.5, and adding 0.5 turns
            // that into texture coordinates. On a canvas 1200 wide, a cell at x = 300 gives 0.25
            // and samples at 0.75. Cells beyond the map get the null colour.
            const bool onMap = std::abs(place.x) < 0.5f && std::abs(place.y) < 0.5f;
            mosa->CellSetColor(cell, onMap ? worldTexture->sampleNearest(place + 0.5f) : Misc::ColorNull);
        }
        mosa->HideHighlightedRegions();
    }

    Ref<Cellmosaic> mosa;
    Ref<Camera> camera_;
    bool dragging = false;
    Vec3 lastCameraPosition{};
    Vec3 lastHitPos{};
    int currentZoomLevel = -1;
    float cellSize = 0;
    float initialScale = 0;
    Vec2 canvasWorldSize{};
    Vec2 oldMousePos{};
};

void build() {
    constexpr Vec2 kWorld{1200, 675};
    addPerspectiveCamera({0, 0, ZoomManager::kFarthest}, {}, kNight);
    GridSettings settings = boxes(45, 80);
    // Gives {1, 0.5625}, which turns the square board of 1200 into 1200 by 675. With 80 columns
    // and 45 rows each cell is then 15 by 15.
    settings.gridScale = kWorld / kWorld.x;
    settings.cellBorderColor = colors::kBlack.withAlpha(0.3f);
    settings.transparentBackground = true;
    addBoard(settings, Vec2{kWorld.x});

    const Ref<ZoomManager> manager = addScript<ZoomManager>("ZoomManager");
    manager->zoomSpeed = 40;
    manager->worldTexture = paintWorldMap();
    manager->backgroundPlane = addPicture("BackgroundPlane", manager->worldTexture, {0, 0, 0.5f}, kWorld);
    manager->backgroundPlane->add<BoxCollider>(Vec3{1, 1, 0});
}

void tour(Visitor& visitor) {
    visitor.scroll(-8);
    visitor.drag(onGrid({0, 0}), onGrid({0.05f, 0.1f}));
}

} // namespace

Sample zoomLevelsSample() {
    return {"zoom-levels",
            "Scroll down to zoom in and drag to pan: the cells grow finer and take the map's colours.", build,
            tour};
}

} // namespace samples
