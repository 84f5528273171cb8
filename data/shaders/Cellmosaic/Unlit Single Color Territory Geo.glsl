// Thick frontiers are widened just as cell borders are.
#include "Cellmosaic/Unlit Single Color Cell Geo"
