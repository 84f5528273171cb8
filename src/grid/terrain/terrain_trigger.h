#pragma once

#include "engine/scene/object.h"
#include "grid/types.h"

#include <utility>
#include <vector>

namespace Mosa {

/// Tells the grids that lie on its object when the pointer comes and goes. Grids may be destroyed at any
/// time.
class TerrainTrigger : public engine::Component {
public:
    /// Makes `object` report to `mosa`, giving it a trigger and a collider of that type unless it has them.
    template <class ColliderType, class... Args>
    static void Init(Object& object, Cellmosaic& mosa, Args&&... colliderArguments) {
        if (!object.get<ColliderType>()) object.add<ColliderType>(std::forward<Args>(colliderArguments)...);
        report(object, mosa);
    }

    void onPointerEnter(const engine::PointerEvent&) override { tell(true); }
    void onPointerExit(const engine::PointerEvent&) override { tell(false); }

private:
    static void report(Object& object, Cellmosaic& mosa);
    void tell(bool mouseIsOver);

    std::vector<Ref<Cellmosaic>> grids_;
};

} // namespace Mosa
