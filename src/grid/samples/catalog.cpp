/*
 * Gathers the samples into one list and finds them by name. The list is built on the first call
 * and lives until the program ends, so the span and the pointers handed out stay valid. Its order
 * is the order callers see.
 */
#include "grid/samples/catalog.h"

#include "grid/samples/fog/fog_sample.h"
#include "grid/samples/grid_samples.h"

#include <vector>

namespace samples {

std::span<const Sample> allSamples() {
    // Building it inside the function avoids depending on the order in which globals of different
    // files are set up.
    static const std::vector<Sample> all{
        // The cell grid
        ownershipSample(),
        centroidsSample(),
        foundingSample(),
        interiorBorderSample(),
        rollingBallsSample(),
        movingGridSample(),
        followingGridSample(),
        zoomLevelsSample(),
        canvasCellsSample(),
        canvasTerritoriesSample(),
        fromCodeSample(),
        mosaicSample(),
        pixelCellsSample(),
        cellsUnderBoxSample(),
        matchThreeSample(),
        severalGridsSample(),
        mergingSample(),
        visibilitySample(),
        selectionSample(),
        draggingSample(),
        randomFadesSample(),
        positionsSample(),
        steppingSphereSample(),
        sweepSample(),
        ownHighlightSample(),
        walkingSphereSample(),
        pathFindingSample(),
        coneSample(),
        boardPieceSample(),

        // The fog of war
        {"fog-of-war", "A scout walks round walls that cast shadows of fog, in which enemies hide.",
         buildFogSample, tourFogSample},
    };
    return all;
}

const Sample* findSample(std::string_view name) {
    // A plain scan in which the first match wins, so a repeated name would hide the later sample.
    for (const Sample& sample : allSamples()) {
        if (sample.name == name) return &sample;
    }
    return nullptr;
}

} // namespace samples
