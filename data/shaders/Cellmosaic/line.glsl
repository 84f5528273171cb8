// What all of the grid's lines share: their depth offset, their fades and their fragment stage.
#include "common"
#pragma property _Color 1 1 1 1
#pragma property _Cull 0
#pragma property _Offset 0
#pragma property _Thickness 0
// No line is drawn where a custom frontier has left its mark in the stencil buffer.
#pragma property _StencilRef 16
#pragma property _StencilComp 6
#pragma queue 3100

uniform float _Offset;
uniform float _Thickness; // Half the width, in world units.

vec4 project(vec3 world) {
    vec4 clip = uProjection * uView * vec4(world, 1.0);
    clip.z += _Offset * clip.w;
    return clip;
}

// From the middle of the line to its edge, square to the line and to the view; never under half a pixel.
vec3 toEdge(vec3 world, vec3 along) {
    bool orthographic = uProjection[3][3] == 1.0;
    vec3 view = orthographic ? vec3(uView[0].z, uView[1].z, uView[2].z) : world - uCameraPosition;
    vec3 across = cross(view, along);
    float halfPixel = abs(project(world).w) / (uProjection[1][1] * uScreenSize.y);
    return across / max(length(across), 1e-12) * max(_Thickness, halfPixel);
}

#ifdef FRAGMENT
uniform vec4 _Color;
uniform vec4 _SecondColor;
uniform float _AnimationSpeed;
uniform float _NearClip;
uniform float _FallOff;
uniform float _FarFadeDistance;
uniform float _FarFadeFallOff;
uniform vec4 _CircularFadePosition;
uniform float _CircularFadeDistanceSqr;
uniform float _CircularFadeFallOff;

in vec3 vWorld;
in float vAcross; // From 0 at one edge to 1 at the other.
out vec4 fragment;

float ramp(float value, float fallOff) {
    return clamp(value / fallOff, 0.0, 1.0);
}

void main() {
    fragment = _Color;
#ifdef MOSA_GRADIENT
    float wave = abs(mod(vAcross + uTime * _AnimationSpeed + 1.0, 2.0) - 1.0);
    fragment = mix(_Color, _SecondColor, wave);
#endif

    float range = distance(vWorld, uCameraPosition);
#ifdef MOSA_NEAR_CLIP_FADE
    fragment.a *= ramp(range - _NearClip, _FallOff);
#endif
#ifdef MOSA_FAR_FADE
    fragment.a *= ramp(_FarFadeDistance - range, _FarFadeFallOff);
#endif
#ifdef MOSA_CIRCULAR_FADE
    vec3 fromTarget = vWorld - _CircularFadePosition.xyz;
    fragment.a *= ramp(_CircularFadeDistanceSqr - dot(fromTarget, fromTarget), _CircularFadeFallOff);
#endif
}
#endif
