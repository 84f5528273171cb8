// A matt surface under one distant light.
#include "common"
#pragma property _Color 1 1 1 1
#pragma property _ToLight -0.4 0.8 -0.45
#pragma property _Ambient 0.4
#pragma texture _MainTex

#ifdef VERTEX
uniform vec4 _Color;
uniform vec3 _ToLight;
uniform float _Ambient;
out vec2 vUv;
out vec4 vColor;

void main() {
    vec3 normal = normalize(transpose(inverse(mat3(uModel))) * aNormal);
    float light = mix(max(dot(normal, normalize(_ToLight)), 0.0), 1.0, _Ambient);
    vUv = aUv;
    vColor = aColor * _Color * vec4(vec3(light), 1.0);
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
