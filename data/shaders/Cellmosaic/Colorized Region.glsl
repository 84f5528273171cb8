// A cell or territory in one colour.
#include "Cellmosaic/surface"
#pragma queue 3000

#ifdef FRAGMENT
void main() {
    fragment = _Color;
    discardIfClear(fragment);
}
#endif
