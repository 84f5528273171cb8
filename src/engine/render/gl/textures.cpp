/*
 * Creates textures with fixed storage and fills them from bitmaps or from engine textures in
 * several pixel formats. Uploading allocates first, then writes level 0, then derives the smaller
 * levels from it. The steps pass the texture along through the binding, so nothing else may be
 * bound between them.
 */
#include "engine/render/gl/textures.h"

#include <bit>

namespace engine {
namespace {

// One float per pixel without gaps, as GL_RED with GL_FLOAT expects.
std::vector<float> redsOf(const Texture& texture) {
    std::vector<float> reds;
    for (const Color& pixel : texture.pixels()) reds.push_back(pixel.r);
    return reds;
}

void setSampling(GLint minify, GLint magnify, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace

GLenum storageOf(PixelFormat format) {
    switch (format) {
    case PixelFormat::RgbaHalf: return GL_RGBA16F;
    case PixelFormat::RgbaFloat: return GL_RGBA32F;
    case PixelFormat::RedHalf: return GL_R16F;
    default: return GL_RGBA8;
    }
}

GlTexture allocateTexture(Vec2i size, PixelFormat format, int levels) {
    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is immutable: size, format and number of levels cannot change later, only the
    // contents.
    glTexStorage2D(GL_TEXTURE_2D, levels, storageOf(format), size.x, size.y);
    setSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    return texture;
}

void writeTexture(GLuint texture, Vec2i corner, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

GlTexture uploadTexture(const Bitmap& bitmap) {
    GlTexture uploaded = allocateTexture(bitmap.size);
    writeTexture(uploaded, {}, bitmap);
    return uploaded;
}

GlTexture uploadTexture(const Texture& texture) {
    const Vec2i size = texture.size();
    const auto longestSide = static_cast<unsigned>(std::max(size.x, size.y));
    // Counts the halvings down to a single texel: a longest side of 256 gives 9 levels, and so
    // does 300.
    const int levels = texture.isFromFile() ? static_cast<int>(std::bit_width(longestSide)) : 1;
    GlTexture uploaded = allocateTexture(size, texture.format(), levels);
    if (texture.format() == PixelFormat::Rgba8)
        writeTexture(uploaded, {}, texture.toBitmap());
    else if (texture.format() == PixelFormat::RedHalf)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RED, GL_FLOAT, redsOf(texture).data());
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_FLOAT, texture.pixels().data());
    if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
    return uploaded;
}

void applySampling(const Texture& texture) {
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (texture.filter == TextureFilter::Nearest) return setSampling(GL_NEAREST, GL_NEAREST, wrap);
    // Only textures from files have the smaller levels that the mipmap filter needs. The nearest
    // filter above reads level 0 alone.
    setSampling(texture.isFromFile() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR, wrap);
}

} // namespace engine
