// One pass of a blur. Each of its four taps lies between four texels, which filtering averages for free.
#include "common"
#pragma texture _MainTex

#ifdef VERTEX
out vec2 vUv;

void main() {
    vUv = aUv;
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 vUv;
out vec4 fragment;

void main() {
    // A pinwheel, so that the taps cover every row and column around the texel.
    vec2 texel = 1.0 / uScreenSize;
    vec2 along = vec2(1.5, 0.5) * texel;
    vec2 across = vec2(-0.5, 1.5) * texel;
    fragment = (texture(_MainTex, vUv + along) + texture(_MainTex, vUv - along) +
                texture(_MainTex, vUv + across) + texture(_MainTex, vUv - across)) / 4.0;
}
#endif
