/*
 * Reaches a surface's scene object through its renderer, giving null without one.
 */
#include "grid/region_surface.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Mosa {

engine::Ref<engine::Object> RegionSurface::surfaceSceneObject() const {
    return renderer ? renderer->object() : nullptr;
}

} // namespace Mosa
