#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// Fills its object's rectangle with a sprite (as a nine-slice when that has a border) or a plain colour.
/// A clear image draws nothing but can still catch the pointer.
class Image : public Drawable {
public:
    enum class Fit {
        Stretch,
        Contain, ///< As large as fits, in its own proportions.
        Cover,   ///< Fills the rectangle in its own proportions, losing its edges.
    };
    enum class FillFrom { Left, Right, Bottom, Top };

    explicit Image(const Sprite* picture = nullptr, Color tint = {}) : sprite(picture) { color = tint; }

    const Sprite* sprite;
    Fit fit = Fit::Stretch;
    Blend blend = Blend::Alpha;
    /// The share of the image that is shown, from one side.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;

    void draw(Painter& painter) override;
};

} // namespace engine
