/*
 * Loads the world map at a chosen ascension level, with or without rendering, and compares what is
 * shown with where the hero stands. The run data is written before the scene loads; the hero then
 * sets out from a middle start cell, and a wait after each of the two lets the fade get far enough
 * to be judged.
 */
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/map.h"
#include "support/run_test.h"
#include "worldmap/fog/fog_of_war_manager.h"

namespace vell {
namespace {

using test::Map;

/// Until the fog has mostly come or gone, and places have been hidden or shown.
constexpr float kFadeTime = 0.7f;

class MapFogTest : public test::RunTest {
protected:
    void SetUp() override {}

    void openMap(int ascension, bool rendered) {
        beginRun({.framesPerSecond = 10, .rendered = rendered});
        RunData::ascensionLv = ascension;
        RunData::gridMasks = {0, 2, 4};
        game().load("WorldMap");
        game().wait(kFadeTime);
    }

    void setOut() {
        const std::vector<int> cells = Map::startCells();
        Map(game()).setOutFrom(cells[cells.size() / 2]);
        game().wait(kFadeTime);
    }

    /// Those that have a tooltip.
    static std::vector<Ref<Object>> places() {
        std::vector<Ref<Object>> all = Object::find("Places")->children();
        std::erase_if(all, [](Ref<Object> place) { return !place->get<Collider>(); });
        return all;
    }

    static bool isInFog(int cell) {
        const Vec3 at = Map::grid().CellGetPosition(cell);
        // The grid's x and y are passed as x and z, with the height at zero.
        return FogOfWarManager::INSTANCE->IsPositionInFog({at.x, 0, at.y});
    }
};

TEST_F(MapFogTest, TheStartCellsAreClearAndThenOnlyWhatIsNearTheHero) {
    openMap(1, true);
    for (const int cell : Map::startCells()) EXPECT_FALSE(isInFog(cell));
    setOut();

    // Cells 0 and 1 give the length of one step, so the limits below count cells, not world units.
    const float step = glm::distance(Map::grid().CellGetPosition(0), Map::grid().CellGetPosition(1));
    int near = 0, far = 0;
    for (const Ref<Object> place : places()) {
        const float steps = glm::distance(place->position(), Map::controller().player->position()) / step;
        const bool hasTip = Pointer::pick(Camera::main()->worldToScreen(place->position())) == place;
        // Places from 2.2 to 3.3 steps away are judged neither way.
        if (steps < 2.2f) {
            EXPECT_TRUE(place->isShown() && hasTip) << place->name;
            ++near;
        } else if (steps > 3.3f) {
            EXPECT_FALSE(place->isShown() || hasTip) << place->name;
            ++far;
        }
    }
    // Without these counts the loop could pass having checked nothing.
    EXPECT_GT(near, 0);
    EXPECT_GT(far, 0);
}

TEST_F(MapFogTest, NothingIsHiddenBelowAscensionOneOrWithoutARenderer) {
    // Each pair fails just one of the two conditions.
    for (const auto& [ascension, rendered] : {std::pair{0, true}, std::pair{1, false}}) {
        openMap(ascension, rendered);
        setOut();
        EXPECT_GE(Map::controller().heroCell(), 0);
        for (const Ref<Object> place : places()) EXPECT_TRUE(place->isShown());
    }
}

} // namespace
} // namespace vell
