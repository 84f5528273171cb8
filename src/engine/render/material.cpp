/*
 * Keeps a material's property values apart from the shader it shares with others. The values start
 * as a copy of the shader's defaults, and renderState later turns some of them from plain numbers
 * into typed render settings. Lookups of absent properties give a fallback and add nothing.
 */
#include "engine/render/material.h"

#include "engine/storage/resources.h"

namespace engine {
namespace {

template <class Map>
typename Map::mapped_type valueOr(const Map& map, std::string_view key,
                                  const typename Map::mapped_type& absent) {
    const auto found = map.find(key);
    return found == map.end() ? absent : found->second;
}

/// Makes no string where the key is there already.
template <class Map>
void assign(Map& map, std::string_view key, typename Map::mapped_type value) {
    if (const auto found = map.find(key); found != map.end())
        found->second = std::move(value);
    else
        map.emplace(key, std::move(value));
}

} // namespace

Material::Material(std::string_view shaderName) : name(shaderName), shader_(resources().shader(shaderName)) {
    renderQueue = shader_->renderQueue();
    properties_ = shader_->defaults();
}

MaterialPtr Material::create(std::string_view shaderName) {
    return std::make_shared<Material>(shaderName);
}

MaterialPtr Material::create(std::string_view shaderName, Color color) {
    MaterialPtr material = create(shaderName);
    material->setColor(color);
    return material;
}

bool Material::hasProperty(std::string_view property) const {
    return properties_.vectors.contains(property) || properties_.textures.contains(property);
}

Vec4 Material::getVector(std::string_view property) const {
    return valueOr(properties_.vectors, property, Vec4{0});
}

Color Material::getColor(std::string_view property) const {
    const Vec4 value = getVector(property);
    return {value.r, value.g, value.b, value.a};
}

std::shared_ptr<Texture> Material::getTexture(std::string_view property) const {
    return valueOr(properties_.textures, property, nullptr);
}

void Material::setVector(std::string_view property, Vec4 value) {
    assign(properties_.vectors, property, value);
}

void Material::setTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    assign(properties_.textures, property, std::move(texture));
}

void Material::setKeyword(std::string_view keyword, bool enabled) {
    // Inserting a keyword twice has no effect, and neither does erasing an absent one.
    if (enabled)
        keywords.emplace(keyword);
    else
        keywords.erase(std::string(keyword));
}

RenderState Material::renderState() const {
    // An absent property reads as -1, which fails the range check and keeps the default. The
    // numbers are positions in the enumerations, so reordering those changes what materials mean:
    // "_Cull" 1 is Front, while 7 is out of range and leaves Back.
    const auto read = [this]<class T>(std::string_view property, T& part, T last) {
        const int number = roundToInt(valueOr(properties_.vectors, property, Vec4{-1}).x);
        if (number >= 0 && number <= static_cast<int>(last)) part = static_cast<T>(number);
    };
    RenderState state;
    read("_SrcBlend", state.srcBlend, BlendFactor::OneMinusSrcAlpha);
    read("_DstBlend", state.dstBlend, BlendFactor::OneMinusSrcAlpha);
    read("_ZWrite", state.depthWrite, true);
    read("_ZTest", state.depthTest, Compare::Always);
    read("_Cull", state.cull, Cull::Back);
    // The reference is limited to 0 to 255; a number outside that leaves it at 0.
    read("_StencilRef", state.stencilRef, 0xff);
    read("_StencilComp", state.stencilTest, Compare::Always);
    read("_StencilOp", state.stencilOp, StencilOp::Invert);
    state.polygonOffset = getFloat("_Offset");
    return state;
}

void Material::makeTransparent() {
    // Stored as the numbers that renderState reads back, here 5 and 10. They go into this
    // material's own values, so the shader's defaults stay as they are for others.
    setInt("_SrcBlend", static_cast<int>(BlendFactor::SrcAlpha));
    setInt("_DstBlend", static_cast<int>(BlendFactor::OneMinusSrcAlpha));
    setInt("_ZWrite", 0);
    renderQueue = queue::kTransparent;
}

ShaderProperties& Material::globals() {
    // Made on the first call and shared by all callers, who get a reference and can change it for
    // the whole process.
    static ShaderProperties properties;
    return properties;
}

} // namespace engine
