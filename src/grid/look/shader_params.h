/*
 * Holds the strings by which the grid addresses its shaders, so that each spelling stands in one
 * place. A mistyped constant fails to compile, while a mistyped string would go unnoticed. Values
 * with a leading underscore are properties, which carry a value, and those that begin with MOSA_
 * are keywords, which are switched on or off. They are compile-time arrays that need no set-up,
 * and `inline` gives all files that include them the same ones.
 */
#pragma once

/// The properties and keywords through which the grid talks to its shaders (data/shaders/Cellmosaic).

namespace Mosa::ShaderParams {

inline constexpr char Color[] = "_Color";
inline constexpr char Color2[] = "_Color2";
// `SurfaceFader::show` asks a material for this property before it copies that material's texture.
inline constexpr char MainTex[] = "_MainTex";
inline constexpr char FadeAmount[] = "_FadeAmount";
inline constexpr char Scale[] = "_Scale";
inline constexpr char HighlightBorderColor[] = "_HighlightBorderColor";
inline constexpr char HighlightBorderSize[] = "_HighlightBorderSize";

inline constexpr char Offset[] = "_Offset";
inline constexpr char ZWrite[] = "_ZWrite";
inline constexpr char ZTest[] = "_ZTest";
inline constexpr char Cull[] = "_Cull";
inline constexpr char SrcBlend[] = "_SrcBlend";
inline constexpr char DstBlend[] = "_DstBlend";
inline constexpr char StencilRef[] = "_StencilRef";
inline constexpr char StencilComp[] = "_StencilComp";
inline constexpr char StencilOp[] = "_StencilOp";

inline constexpr char Thickness[] = "_Thickness";
// The string has no "Territory" in it, unlike the constant, and is a different property from
// `_Color2`.
inline constexpr char TerritorySecondColor[] = "_SecondColor";
inline constexpr char TerritoryAnimationSpeed[] = "_AnimationSpeed";
inline constexpr char NearClip[] = "_NearClip";
inline constexpr char FallOff[] = "_FallOff";
inline constexpr char FarFadeDistance[] = "_FarFadeDistance";
inline constexpr char FarFadeFallOff[] = "_FarFadeFallOff";
inline constexpr char CircularFadePosition[] = "_CircularFadePosition";
inline constexpr char CircularFadeDistanceSqr[] = "_CircularFadeDistanceSqr";
inline constexpr char CircularFadeFallOff[] = "_CircularFadeFallOff";

inline constexpr char SKW_NEAR_CLIP_FADE[] = "MOSA_NEAR_CLIP_FADE";
inline constexpr char SKW_FAR_FADE[] = "MOSA_FAR_FADE";
inline constexpr char SKW_CIRCULAR_FADE[] = "MOSA_CIRCULAR_FADE";
inline constexpr char SKW_TEX_HIGHLIGHT_ADDITIVE[] = "MOSA_TEX_HIGHLIGHT_ADDITIVE";
inline constexpr char SKW_TEX_HIGHLIGHT_MULTIPLY[] = "MOSA_TEX_HIGHLIGHT_MULTIPLY";
inline constexpr char SKW_TEX_HIGHLIGHT_COLOR[] = "MOSA_TEX_HIGHLIGHT_COLOR";
inline constexpr char SKW_TEX_HIGHLIGHT_SCALE[] = "MOSA_TEX_HIGHLIGHT_SCALE";
inline constexpr char SKW_TEX_DUAL_COLORS[] = "MOSA_TEX_DUAL_COLORS";
inline constexpr char SKW_TRANSPARENT[] = "MOSA_TRANSPARENT";
inline constexpr char SKW_GRADIENT[] = "MOSA_GRADIENT";

} // namespace Mosa::ShaderParams
