// The highlight, and the surface animations. It replaces a surface's own material, so it draws the
// surface's texture too. The higher _FadeAmount, the weaker the effect.
#include "Cellmosaic/surface"
#pragma property _Color2 0 1 0 0.8
#pragma property _FadeAmount 0
#pragma property _Scale 1
#pragma property _HighlightBorderColor 1 1 1 1
#pragma property _HighlightBorderSize 0.5
#pragma texture _MainTex
#pragma queue 3200

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color2;
uniform float _FadeAmount;
uniform float _Scale;
uniform vec4 _HighlightBorderColor;
uniform float _HighlightBorderSize; // Where the border begins, from the middle of the cell.

vec4 effect() {
    vec4 texel = texture(_MainTex, vUv);
    float strength = _Color.a * (1.0 - _FadeAmount);
    // The texture effects need a texture to work on; "none" is a single white texel.
    bool textured = textureSize(_MainTex, 0) != ivec2(1);

#if defined(MOSA_TEX_HIGHLIGHT_ADDITIVE)
    if (textured) return vec4(texel.rgb + _Color.rgb * strength, texel.a);
#elif defined(MOSA_TEX_HIGHLIGHT_MULTIPLY)
    if (textured) return vec4(mix(texel.rgb, texel.rgb * _Color.rgb, strength), texel.a);
#elif defined(MOSA_TEX_HIGHLIGHT_COLOR)
    if (textured) return vec4(mix(texel.rgb, _Color.rgb, strength), texel.a);
#elif defined(MOSA_TEX_HIGHLIGHT_SCALE)
    if (textured) return texture(_MainTex, (vUv - 0.5) * _Scale + 0.5);
#elif defined(MOSA_TEX_DUAL_COLORS)
    return texel * mix(_Color, _Color2, _FadeAmount);
#endif
    return texel * vec4(_Color.rgb, strength);
}

void main() {
    vec4 color = clamp(effect(), 0.0, 1.0);
    vec2 fromMiddle = abs(vUv - 0.5);
    if (_HighlightBorderSize < 0.5 && max(fromMiddle.x, fromMiddle.y) > _HighlightBorderSize)
        color = _HighlightBorderColor;
    discardIfClear(color);

#ifdef MOSA_TRANSPARENT
    fragment = color;
#else
    // Blended with one and source alpha: the alpha is the share of what lies behind.
    fragment = vec4(color.rgb * color.a, 1.0 - color.a);
#endif
}
#endif
