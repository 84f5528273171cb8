// Texture times colour times vertex colour. Opaque, unless its material is made transparent.
#include "common"
#pragma property _Color 1 1 1 1
#pragma texture _MainTex

#ifdef VERTEX
uniform vec4 _Color;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor * _Color;
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 vUv;
in vec4 vColor;
out vec4 fragment;

void main() {
    fragment = texture(_MainTex, vUv) * vColor;
}
#endif
