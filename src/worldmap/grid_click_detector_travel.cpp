/*
 * Moves the hero over the hexagons. onLateUpdate pairs a press with its release and passes the
 * click to startPos while a start is being chosen, or to newPos afterwards. newPos checks the step
 * and calls setOff, which fixes both ends of the way; travel then moves the figure frame by frame
 * and, on arrival, hands the cell to detectPlayersTile. The legal steps come from targetsOf and
 * isOpenStep, which the markers and the click test share. startingCol must be set by
 * createStartPositionHighlightCells before a start can be chosen.
 */
#include "worldmap/grid_click_detector.h"

#include "combat/effects.h"
#include "combat/screen_shake.h"
#include "engine/animation/animator.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "grid/cellmosaic.h"
#include "run/owned_artifacts.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "services/sound_manager.h"
#include "worldmap/cell_tag.h"
#include "worldmap/grid_experiment.h"
#include "worldmap/map_camera.h"
#include "worldmap/touch_drag_camera.h"

namespace vell {
namespace {

using Mosa::CELL_SIDE;

constexpr int kShovelGold = 10;
constexpr float kSnappedCameraZ = -1.75f;
constexpr float kLandingShake = 0.1f;
constexpr float kLandingShakeTime = 0.25f;

/// Alternate rows are shifted: on those, the diagonal steps lead into the next column too.
bool isOnShiftedRow(const Mosa::Cellmosaic& grid, int cellIndex) {
    const auto columnAcross = [&](CELL_SIDE side) {
        return grid.CellGetColumn(grid.CellGetNeighbour(cellIndex, side));
    };
    return columnAcross(CELL_SIDE::Right) == columnAcross(CELL_SIDE::TopRight);
}

} // namespace

void GridClickDetector::onLateUpdate() {
    // Noted before the early returns, so that a press made while the map stands still is
    // remembered too and its release is not judged by an older press.
    if (input().wasPressed(MouseButton::Left)) notePress();
    mapCamera->canMoveCamera = windowsOpen <= 0;
    if (windowsOpen > 0 || leaving_) return;
    if (delayTimer > 0) {
        delayTimer -= deltaTime();
        return;
    }
    // Acts on the release, since only then is it known whether the press became a drag or a long
    // press.
    if (input().wasReleased(MouseButton::Left) && !travelPlayer && pressWasOnCell_ &&
        !pointer().isLongPress() && !ourCamera->get<TouchDragCamera>()->wasDragged()) {
        click(mosa->cellLastClickedIndex());
    }
    if (!chooseStartPos && travelPlayer) travel();
}

void GridClickDetector::notePress() {
    const Vec3 at = mapCamera->Camera->screenToWorld({input().pointer(), 0});
    pressWasOnCell_ = !pointer().isOverInterface() && mosa->CellGetAtPosition({at.x, at.y, 0}, true);
}

void GridClickDetector::click(int cellIndex) {
    if (!mosa->CellIsVisible(cellIndex)) return;
    const int row = mosa->CellGetRow(cellIndex);
    const int column = mosa->CellGetColumn(cellIndex);
    if (chooseStartPos) {
        startPos(row, column);
    } else if (checkUnwalkableCell(cellIndex)) {
        newPos(row, column);
    }
}

void GridClickDetector::travel() {
    // The share of the step covered so far: at a speed of 2, a quarter of a second makes 0.5.
    totalTime += deltaTime() * travelSpeed;
    if (player->position() != endTravelPos) {
        // From 1 on, the end point itself is set instead of a blend, so that the exact comparison
        // above can find the hero arrived on the next frame.
        player->setPosition(totalTime < 1 ? blend(startTravelPos, endTravelPos, totalTime) : endTravelPos);
        showWalking(true);
        return;
    }
    const int cell = heroCell();
    start(detectPlayersTile(mosa->CellGetTag(cell), cell));
    travelPlayer = false;
    // setOff does not reset this, so it must be 0 again before the next step.
    totalTime = 0;
    if (heroOwns(artifactType::prospectorShovel)) RunData::topBar->gainPlayerGold(kShovelGold);
    showWalking(false);
}

void GridClickDetector::showWalking(bool walking) {
    const Ref<Animator> playerAnimator = player->get<Animator>();
    playerAnimator->setBool("Idle", !walking);
    playerAnimator->setBool("Running", walking);
}

int GridClickDetector::heroCell() const {
    return mosa->CellGetIndex(player->position(), true);
}

void GridClickDetector::setOff(Vec3 from, int cellIndex) {
    startTravelPos = from;
    endTravelPos = mosa->CellGetPosition(cellIndex) + playerGridPosFix;
    travelPlayer = true;
    highlightChoices(cellIndex);
}

void GridClickDetector::moveToSavePos(int row, int col) {
    const int cell = mosa->CellGetIndex(row, col);
    player->setActive(true);
    // Start and end are the same point, so travel goes on to count this as an arrival and the
    // saved cell is dispatched again; the visit list keeps a fought enemy from starting over.
    setOff(mosa->CellGetPosition(cell) + playerGridPosFix, cell);
    // Comes after setOff, since the camera goes to endTravelPos.
    if (RunData::currentTier > 1 || RunData::tierIndex != 0) autoSnapCamera();
}

void GridClickDetector::autoSnapCamera() {
    ourCamera->setPosition({endTravelPos.x, ourCamera->position().y, kSnappedCameraZ});
}

void GridClickDetector::createStartPositionHighlightCells() {
    startingCol = firstLandColumn(*mosa);
    logInfo("Starting col is : {}", startingCol);
    for (int row = 0; row < mosa->cellRowCount(); ++row) {
        const int cell = mosa->CellGetIndex(row, startingCol);
        if (!mosa->CellIsVisible(cell) || mosa->CellGetTag(cell) == cellTag::kWater) continue;
        startingHighlightedCells.push_back(highlightedCell->instantiateAt(mosa->CellGetPosition(cell)));
    }
}

void GridClickDetector::startPos(int row, int col) {
    const int cell = mosa->CellGetIndex(row, col);
    if (mosa->CellGetTag(cell) != cellTag::kOpenLand || col != startingCol) return;
    for (const Ref<Object> marker : std::exchange(startingHighlightedCells, {})) marker->destroy();

    player->setPosition(mosa->CellGetPosition(cell) + playerGridPosFix);
    player->setActive(true);
    showWalking(false);
    chooseStartPos = false;
    highlightChoices(cell);

    RunData::soundManager->playSingleSfx(heroSpawnSfx);
    createVFX(initalHeroSpawnFX, player->position());
    createVFX(initalHeroSpawnFX2, player->position());
    RunData::screenShake->shakeScreen(kLandingShake, kLandingShakeTime);
}

void GridClickDetector::newPos(int row, int col) {
    const int here = heroCell();
    const int target = mosa->CellGetIndex(row, col);
    if (target == here) {
        logInfo("click on same tile. Make so cannot visit events/enemies more than once");
        start(detectPlayersTile(mosa->CellGetTag(target), target));
    } else if (checkCanMove(here, target)) {
        checkTierOfGridPos();
        setOff(player->position(), target);
        // Saved on setting off, so that the cell is already stored if the arrival swaps the map
        // for a fight.
        setPlayersLastPos(row, col);
    }
}

GridClickDetector::Targets GridClickDetector::targetsOf(int cellIndex) const {
    // From row 4, column 6 on a shifted row, the targets are (5, 7), (4, 7), (3, 7) and (4, 5); on
    // an unshifted row the diagonals keep the column and lead to (5, 6) and (3, 6).
    const int shift = isOnShiftedRow(*mosa, cellIndex) ? 1 : 0;
    const auto cellAt = [&](int rowsUp, int columnsRight) {
        const int row = mosa->CellGetRow(cellIndex) + rowsUp;
        const int column = mosa->CellGetColumn(cellIndex) + columnsRight;
        const bool isInside =
            row >= 0 && row < mosa->cellRowCount() && column >= 0 && column < mosa->cellColumnCount();
        return isInside ? mosa->CellGetIndex(row, column) : -1;
    };
    return {cellAt(1, shift), cellAt(0, 1), cellAt(-1, shift), cellAt(0, -1)};
}

bool GridClickDetector::isOpenStep(const Targets& targets, int step) const {
    return mosa->CellIsVisible(targets[step]) && checkUnwalkableCell(targets[step]) &&
           (step != kStepBack || checkMoveBackwards());
}

std::vector<int> GridClickDetector::legalSteps(int cellIndex) const {
    const Targets targets = targetsOf(cellIndex);
    std::vector<int> steps;
    for (int step = 0; step < countOf(targets); ++step) {
        if (isOpenStep(targets, step)) steps.push_back(targets[step]);
    }
    return steps;
}

bool GridClickDetector::checkCanMove(int cellIndex, int futureIndex) {
    const Targets targets = targetsOf(cellIndex);
    const int step = indexOf(targets, futureIndex);
    if (step < 0 || !isOpenStep(targets, step)) return false;
    if (step != kStepBack) return true;
    logInfo("{}", isOnShiftedRow(*mosa, cellIndex) ? "top" : "btm");
    // onStart allows one for each opening of the map. It is spent before setOff marks the new
    // choices, so the cell behind is no longer marked.
    --stepsBackFromArtifact;
    return true;
}

bool GridClickDetector::checkUnwalkableCell(int cellIndex) const {
    const int tag = mosa->CellGetTag(cellIndex);
    if (tag == cellTag::kTree || tag == cellTag::kMountain) return heroOwns(artifactType::travelFrstMtns);
    return tag != cellTag::kWater;
}

bool GridClickDetector::checkMoveBackwards() const {
    return stepsBackFromArtifact > 0 && heroOwns(artifactType::moveBackAfterCombat);
}

void GridClickDetector::highlightChoices(int cellIndex) {
    const Targets targets = targetsOf(cellIndex);
    for (int step = 0; step < countOf(targets); ++step) {
        highlightedCells[step]->setPosition(mosa->CellGetPosition(targets[step]));
        highlightedCells[step]->setActive(isOpenStep(targets, step));
    }
}

// Goes by the saved cell, which is still the one being left.
void GridClickDetector::checkTierOfGridPos() {
    // With 20 columns, a saved column of 10 counts as past halfway and 9 does not. Only tiers 1
    // and 4 move on, to 2 and 5, so a second step past the middle changes nothing.
    const bool isPastHalfway = 2 * getPlayersSavedLastPos()[1] >= mosa->cellColumnCount();
    if (!isPastHalfway || (RunData::currentTier != 1 && RunData::currentTier != 4)) return;
    ++RunData::currentTier;
    RunData::tierIndex = 0;
}

} // namespace vell
