// The vertex stage of everything that fills a region.
#include "common"
#pragma property _Color 1 1 1 1

#ifdef VERTEX
out vec2 vUv;

void main() {
    vUv = aUv;
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color;
in vec2 vUv;
out vec4 fragment;

// What cannot be seen must not mark the stencil either.
void discardIfClear(vec4 color) {
    if (color.a <= 0.0) discard;
}
#endif
