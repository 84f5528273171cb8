// Thick frontiers without a geometry stage and, with MOSA_GRADIENT, the band inside a territory.
#include "Cellmosaic/Unlit Single Color Cell Thick Hack"
#pragma property _SecondColor 0 0 0 1
#pragma property _AnimationSpeed 0
