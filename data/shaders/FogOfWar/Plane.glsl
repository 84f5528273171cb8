// The fog as drifting cloud. _MainTex is red where the ground is in sight; _Clouds is a repeating grey noise.
#include "common"
#pragma property _Color 0 0 0 1
#pragma property _CloudColor 0.3 0.3 0.35 1
// World units from one repeat of the clouds to the next.
#pragma property _CloudSize 24
#pragma texture _MainTex
#pragma texture _Clouds
#pragma property _SrcBlend 5
#pragma property _DstBlend 10
#pragma property _ZWrite 0
#pragma queue 3000

#ifdef VERTEX
uniform float _CloudSize;
out vec2 vUv;
out vec4 vCloudUvs;

void main() {
    vec2 onPlane = aPosition.xz * vec2(length(uModel[0].xyz), length(uModel[2].xyz)) / _CloudSize;
    vUv = aUv;
    // Two layers that drift against each other, so that the shapes change as they pass.
    vCloudUvs = vec4(onPlane + uTime * vec2(0.007, 0.002), onPlane * 1.37 - uTime * vec2(0.004, 0.005));
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _Clouds;
uniform vec4 _Color;
uniform vec4 _CloudColor;
in vec2 vUv;
in vec4 vCloudUvs;
out vec4 fragment;

void main() {
    float cloud = (texture(_Clouds, vCloudUvs.xy).r + texture(_Clouds, vCloudUvs.zw).r) / 2.0;
    float fog = 1.0 - texture(_MainTex, vUv).r;
    // The clouds fray the edge, but never reach into ground that is wholly clear.
    float cover = smoothstep(0.0, 0.75, fog * (0.1 + 2.2 * cloud * cloud + 0.4 * fog));
    vec4 color = mix(_Color, _CloudColor, smoothstep(0.3, 0.8, cloud));
    fragment = vec4(color.rgb, color.a * cover);
}
#endif
