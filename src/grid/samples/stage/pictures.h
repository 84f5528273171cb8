#pragma once

/// Pictures made of noise. Each call paints a new one, and always the same.

#include "engine/render/texture.h"
#include "grid/samples/stage/stage.h"

namespace samples {

/// Perlin noise from about 0 to 1, with features about one unit across.
float perlinNoise(Vec2 at);

/// Islands in a sea, 16 wide to 9 high.
TexturePtr paintWorldMap();
/// A square between two colours, in patches of which about `patches` fit along a side.
TexturePtr paintMottled(Color dark, Color light, Vec2 patches);

/// An unlit picture on a new quad that faces -z.
Ref<Object> addPicture(std::string name, const TexturePtr& texture, Vec3 position, Vec2 size);

} // namespace samples
