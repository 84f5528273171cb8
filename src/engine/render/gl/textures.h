#pragma once

/// Sends pixels to the graphics device. Each function leaves its texture bound to the active unit.

#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

namespace engine {

GLenum storageOf(PixelFormat format);
/// Bilinear and clamped, with undefined contents. A compute shader may write to it.
GlTexture allocateTexture(Vec2i size, PixelFormat format = PixelFormat::Rgba8, int levels = 1);
void writeTexture(GLuint texture, Vec2i corner, const Bitmap& bitmap);
GlTexture uploadTexture(const Bitmap& bitmap);
/// With its own format, and with mip maps when it comes from a file.
GlTexture uploadTexture(const Texture& texture);
/// Gives the bound texture, made by `uploadTexture`, the filter and the wrap of its source.
void applySampling(const Texture& texture);

} // namespace engine
