#pragma once

#include "engine/render/shader.h"
#include "engine/render/texture.h"

#include <set>

namespace engine {

// clang-format off
enum class BlendFactor {
    Zero, One, DstColor, SrcColor, OneMinusDstColor, SrcAlpha, OneMinusSrcColor, DstAlpha, OneMinusDstAlpha,
    SrcAlphaSaturate, OneMinusSrcAlpha,
};
// clang-format on
enum class Compare { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOp { Keep, Zero, Replace, Increment, Decrement, Invert };
enum class Cull { Off, Front, Back };

/// How a material's pixels meet those already drawn, and the property that sets each part of it.
struct RenderState {
    BlendFactor srcBlend = BlendFactor::One;  ///< "_SrcBlend"
    BlendFactor dstBlend = BlendFactor::Zero; ///< "_DstBlend"
    bool depthWrite = true;                   ///< "_ZWrite"
    Compare depthTest = Compare::LessEqual;   ///< "_ZTest"
    Cull cull = Cull::Back;                   ///< "_Cull"
    int stencilRef = 0;                       ///< "_StencilRef": also the bits that are tested and written
    Compare stencilTest = Compare::Disabled;  ///< "_StencilComp"
    StencilOp stencilOp = StencilOp::Keep;    ///< "_StencilOp"
    float polygonOffset = 0;                  ///< "_Offset": negative is nearer; triangles only
};

/// A shader with values for its properties. It needs no graphics device.
///
/// Renderers share one through a `shared_ptr`; a copy is independent. Any property may be set, and one that
/// never was reads as 0. A shader that does not exist throws `MissingResource`.
class Material {
public:
    /// Starts with the defaults of data/shaders/<shaderName>.glsl, and is named after it.
    explicit Material(std::string_view shaderName);

    static std::shared_ptr<Material> create(std::string_view shaderName, Color color);
    static std::shared_ptr<Material> create(std::string_view shaderName);
    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    int renderQueue;
    /// Each is defined as a macro in the shader.
    std::set<std::string, std::less<>> keywords;

    const Shader& shader() const { return *shader_; }
    const ShaderProperties& properties() const { return properties_; }
    /// Whether the shader declares it or it has been set.
    bool hasProperty(std::string_view property) const;

    float getFloat(std::string_view property) const { return getVector(property).x; }
    int getInt(std::string_view property) const { return roundToInt(getFloat(property)); }
    Vec4 getVector(std::string_view property) const;
    Color getColor(std::string_view property) const;
    std::shared_ptr<Texture> getTexture(std::string_view property) const;

    void setFloat(std::string_view property, float value) { setVector(property, {value, 0, 0, 0}); }
    void setInt(std::string_view property, int value) { setFloat(property, static_cast<float>(value)); }
    void setVector(std::string_view property, Vec4 value);
    void setColor(std::string_view property, Color c) { setVector(property, {c.r, c.g, c.b, c.a}); }
    void setTexture(std::string_view property, std::shared_ptr<Texture> texture);

    Color color() const { return getColor("_Color"); }
    void setColor(Color color) { setColor("_Color", color); }
    std::shared_ptr<Texture> mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> texture) { setTexture("_MainTex", std::move(texture)); }

    void setKeyword(std::string_view keyword, bool enabled);

    /// A number that names no member of its enumeration leaves that part at its default.
    RenderState renderState() const;
    /// Blends by alpha, writes no depth and moves to the transparent queue.
    void makeTransparent();

    /// What every shader reads for a property that its material does not have.
    static ShaderProperties& globals();
    static void setGlobalVector(const std::string& property, Vec4 value) {
        globals().vectors[property] = value;
    }

private:
    const Shader* shader_;
    ShaderProperties properties_;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace engine
