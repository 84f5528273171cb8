#pragma once

#include "engine/scene/component.h"
#include "grid/types.h"

namespace Mosa {

class Region;

/// Animates the colour of one surface, then removes itself.
///
/// It hides the surface while the colour is clear and runs on meanwhile. While something else hides the
/// surface it waits, and it goes with the surface, which never outlives its region.
class SurfaceFader : public engine::Component {
public:
    /// Replaces the animation that `surface` has. `fadeMaterial` is on it already, in the starting colour.
    /// Fewer than one repetition counts as one.
    static void Animate(FADER_STYLE style, Cellmosaic& grid, Ref<Object> surface, Region& region,
                        MaterialPtr fadeMaterial, Color color, float duration, int repetitions);

    /// Ends in the style's last state at once, or fades out from where it stands.
    void Finish(float fadeOutDuration);

private:
    void step();
    void end();
    /// `progress` runs from 0 to 1 through a cycle.
    Color colorAt(float progress) const;
    void show(Color color);

    FADER_STYLE style_ = FADER_STYLE::FadeOut;
    Ref<Cellmosaic> grid_;
    Region* region_ = nullptr;
    MaterialPtr fadeMaterial_;
    Color color_;
    Color initialColor_;
    /// Of the present cycle.
    double startTime_ = 0;
    float duration_ = 0;
    int repetitions_ = 0;
    bool hidSurface_ = false;
};

} // namespace Mosa
