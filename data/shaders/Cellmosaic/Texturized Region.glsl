// A cell or territory with a tinted texture.
#include "Cellmosaic/surface"
#pragma texture _MainTex
#pragma queue 3000

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    fragment = texture(_MainTex, vUv) * _Color;
    discardIfClear(fragment);
}
#endif
