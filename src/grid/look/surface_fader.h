#pragma once

#include "engine/scene/component.h"
#include "grid/types.h"

namespace Mosa {

class Region;

/// Animates the colour of one surface, then removes itself.
class SurfaceFader : public engine::Component {
public:
    /// Replaces the animation that `surface` has. `fadeMaterial` is on it already, in the starting colour.
    static void Animate(FADER_STYLE style, Cellmosaic& grid, Ref<Object> surface, Region& region,
                        MaterialPtr fadeMaterial, Color color, float duration, int repetitions);

    /// Ends in the style's last state at once, or fades out from where it stands.
    void Finish(float fadeOutDuration);
};

} // namespace Mosa
