#pragma once

#include "engine/render/texture.h"
#include "services/prelude.h"

#include <array>
#include <optional>
#include <vector>

namespace Mosa {
class Cellmosaic;
}

namespace vell {

class MapShape;

/// The textures of one world's cells.
struct GroundTextures {
    std::shared_ptr<Texture> land;
    std::shared_ptr<Texture> underTree;
    std::shared_ptr<Texture> edge;
    std::shared_ptr<Texture> patch;
};

/// Turns the scene's hexagonal grid into the map of the current world, each time the scene starts.
///
/// Every draw follows from the run's seed in a fixed order, so the hero finds the same map after each fight.
/// Whatever finds no room within its tries is left out. It must start before `GridClickDetector`.
class GridExperiment : public Component {
public:
    /// `Trees` begins with this many trees; the rest decorate the water.
    static constexpr int kTreeKinds = 5;

    /// Two for world 0, two for world 1 and one for world 2.
    std::vector<const MapShape*> masks;
    /// The first set of each pair is world 0's; the second serves the later worlds.
    std::array<Ref<Object>, 2> worldBkgs;
    GroundTextures grassTextures;
    GroundTextures grassTexturesWM2;
    Ref<Object> windFXWM1, leafFXWM1;
    Ref<Object> fogFXWM1, ashFXWM1;
    std::shared_ptr<Texture> stoneFloorTexture;
    std::shared_ptr<Texture> water;

    std::vector<const Prefab*> Trees;
    const Prefab* Armory = nullptr;
    const Prefab* EventShrine1 = nullptr;
    const Prefab* RecruitHouse = nullptr;
    const Prefab* MagicShop = nullptr;
    const Prefab* Heal = nullptr;
    const Prefab* Enemy = nullptr;
    const Prefab* Boss = nullptr;
    int numTreeSeeds = 0;
    Ref<Object> spawnParent;
    /// Hidden until an ascension calls for it.
    Ref<Object> fogOfWar;

    /// The extent of the land. Row and column 0 do not count as a first one.
    int firstCol = 0, lastCol = 0;
    int firstRow = 0, lastRow = 0;

    /// Reseeds from the run's stored state, which is taken from the clock the first time.
    static void initRandState();
    /// Shows every hidden cell as water, and drops the mask.
    void undoTileVisibility();

    void onStart() override;

private:
    void applySeed();
    void assignGridMask();
    void assignGridBkgTexture();
    void assignRandomTextures();
    void showBackdrop();
    void getFirstLastCol();
    void getFirstLastRow();
    void decorateEdges();
    void plantTreeSeeds();
    void placeEnemiesTile(const Prefab* prefab, int tag, int numObjs, int pctChanceSpawn);
    void placeChoiceTile(const Prefab* prefab, int numObjs, int tag, int spacing, int pctChanceSpawn);
    void placeBoss(const Prefab* prefab, int tag);
    void checkAscensionModifiers();

    void createTileObj(const Prefab* prefab, int cellIndex, int tag);
    bool checkNeighborsForSurroundingType(int row, int col, int tag) const;
    /// An open cell with no neighbour of that tag, in a column that `drawColumn` gives.
    std::optional<int> findRoomFor(int tag, const std::function<int()>& drawColumn) const;
    bool isOpenLand(int cellIndex) const;
    bool canHoldTree(int cellIndex) const;
    const GroundTextures& ground() const;

    Ref<Mosa::Cellmosaic> mosa;
};

/// The first column other than 0 that holds land; 0 when there is none.
int firstLandColumn(const Mosa::Cellmosaic& grid);

} // namespace vell
