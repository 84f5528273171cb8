#pragma once

/// The samples of the cell grid. Each is one file of its name: a script, its scene and its tour.

#include "grid/samples/frame/sample.h"

namespace samples {

// Territories (territories/)
Sample ownershipSample();
Sample centroidsSample();
Sample foundingSample();
Sample interiorBorderSample();

// Terrains and cameras (terrain/)
Sample rollingBallsSample();
Sample movingGridSample();
Sample followingGridSample();
Sample zoomLevelsSample();

// Textures and areas (textures/)
Sample canvasCellsSample();
Sample canvasTerritoriesSample();
Sample fromCodeSample();
Sample mosaicSample();
Sample pixelCellsSample();
Sample cellsUnderBoxSample();
Sample matchThreeSample();

// The pointer (pointer/)
Sample severalGridsSample();
Sample mergingSample();
Sample visibilitySample();
Sample selectionSample();
Sample draggingSample();

// Highlights and fades (fading/)
Sample randomFadesSample();
Sample positionsSample();
Sample steppingSphereSample();
Sample sweepSample();
Sample ownHighlightSample();

// Paths and sight (paths/)
Sample walkingSphereSample();
Sample pathFindingSample();
Sample coneSample();
Sample boardPieceSample();

} // namespace samples
