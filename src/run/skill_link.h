#pragma once

#include "engine/render/drawable.h"
#include "services/prelude.h"

namespace vell {

/// The line from one node of the skill tree to the next. It starts at its own object and blends from one
/// colour to the other. A line without length draws nothing.
class SkillLink : public Drawable {
public:
    Vec2 end{};
    float width = 1;
    Color startColor;
    Color endColor;

    void draw(Painter& painter) override;
};

} // namespace vell
