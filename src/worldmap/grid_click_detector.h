#pragma once

#include "services/prelude.h"

#include <array>
#include <string>
#include <vector>

namespace Mosa {
class Cellmosaic;
}

namespace vell {

class MapCamera;

enum class ShopType { Armory, MagicShop, RecruitmentHouse };

/// The controller of the world map: it turns clicks into the hero's steps, and opens whatever stands on the
/// cell that the hero reaches.
///
/// It also counts the windows that lie over the map. While there are any, and for a moment after the last
/// has closed, the map stands still. A click on a cell that is no legal step is ignored without a word.
class GridClickDetector : public Component {
public:
    Ref<Object> ourCamera;
    Ref<MapCamera> mapCamera;
    /// The hero's figure. Its animator has the flags "Idle" and "Running".
    Ref<Object> player;
    /// From a cell's centre to where the hero stands, which must still lie within the cell.
    Vec3 playerGridPosFix{0, 0.175f, 0.175f};
    /// Steps a second.
    float travelSpeed = 1;
    const Prefab* highlightedCell = nullptr;
    /// A hidden hero, who joins the party when the map is opened without one.
    Ref<Object> playerForReference;
    /// For worlds 0 and 1; the last world keeps whatever is playing.
    SoundList worldMapMusic;
    const Sound* genericWhoosh = nullptr;
    const Sound* healSfx = nullptr;
    const Sound* heroSpawnSfx = nullptr;
    const Prefab* healExplosionFx = nullptr;
    const Prefab* initalHeroSpawnFX = nullptr;
    const Prefab* initalHeroSpawnFX2 = nullptr;

    int windowsOpen = 0;
    /// Seconds for which the map still stands still.
    float delayTimer = 0;
    /// The shop that the shop scene is to show.
    ShopType shopType = ShopType::Armory;
    bool chooseStartPos = false;
    bool travelPlayer = false;
    int startingCol = 0;
    int stepsBackFromArtifact = 0;

    // Set-up and windows (grid_click_detector.cpp)

    /// Counts one window more, or one fewer but never fewer than none.
    void setWindowOpen(bool on);
    void openLegend(bool on);
    void playWorldMapMusic();
    /// Row and column; both are 0 while no cell is saved.
    static std::array<int, 2> getPlayersSavedLastPos();
    static bool hasSavedPos() { return getPlayersSavedLastPos() != std::array{0, 0}; }
    static void setPlayersLastPos(int row, int col);
    static void resetPlayerPosSaveDebug() { setPlayersLastPos(0, 0); }

    // Travel (grid_click_detector_travel.cpp)

    void createStartPositionHighlightCells();
    /// The cell that the hero stands on, or -1.
    int heroCell() const;
    /// The cells that the hero may step to from `cellIndex`.
    std::vector<int> legalSteps(int cellIndex) const;
    /// True when the hero may enter it.
    bool checkUnwalkableCell(int cellIndex) const;
    bool checkMoveBackwards() const;

    // What the cells hold (grid_click_detector_dispatch.cpp)

    Routine detectPlayersTile(int tileTag, int cellIndex);
    /// Swaps the map for a fight.
    void loadCombatDebug();
    // For the developer panel.
    void loadCombatDebugTwopFiveD();
    void loadGameOverDebug();
    void loadNextWorldDebug();

    void onRegister() override;
    void onStart() override;
    void onLateUpdate() override;

private:
    /// Upper right, right, lower right, and last the step back.
    using Targets = std::array<int, 4>;
    static constexpr int kStepBack = 3;

    void beginWorld();
    Routine LoadSetupScenes();
    void adoptParty(bool inventoryWasLoaded);
    void randomizeEncounters();

    void notePress();
    void click(int cellIndex);
    void travel();
    void moveToSavePos(int row, int col);
    void startPos(int row, int col);
    void newPos(int row, int col);
    void setOff(Vec3 from, int cellIndex);
    Targets targetsOf(int cellIndex) const;
    bool isOpenStep(const Targets& targets, int step) const;
    /// Uses up the step back when that is the one asked for.
    bool checkCanMove(int cellIndex, int futureIndex);
    void highlightChoices(int cellIndex);
    void autoSnapCamera();
    void checkTierOfGridPos();
    void showWalking(bool walking);

    Routine visitShop(ShopType type, int cellIndex);
    void visitEvent(int cellIndex);
    void visitHealSite(int cellIndex);
    void visitEnemy(int cellIndex);
    void visitBoss();
    Routine LoadSceneAdditive(std::string sceneName);
    Routine leaveMapFor(std::string sceneName, bool withTransition);

    Ref<Mosa::Cellmosaic> mosa;
    std::array<Ref<Object>, 4> highlightedCells;
    std::vector<Ref<Object>> startingHighlightedCells;
    Vec3 startTravelPos{};
    Vec3 endTravelPos{};
    float totalTime = 0;
    /// The grid keeps its last clicked cell through a press on anything else.
    bool pressWasOnCell_ = false;
    bool leaving_ = false;
};

/// Tells the map, if there is one, that a window has opened over it or closed.
void setMapWindowOpen(bool on);

} // namespace vell
