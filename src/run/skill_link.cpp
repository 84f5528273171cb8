/*
 * Turns the line into a quad by shifting both ends half the width to either side.
 */
#include "run/skill_link.h"

namespace vell {

void SkillLink::draw(Painter& painter) {
    const float length = glm::length(end);
    if (length == 0) return;
    // For an end of {10, 0} and a width of 2 this is {0, 1}.
    const Vec2 left = Vec2{-end.y, end.x} * (width / 2 / length);
    painter.paint(
        nullptr,
        {.corners = {left, end + left, end - left, -left}, .bottomColor = startColor, .topColor = endColor});
}

} // namespace vell
