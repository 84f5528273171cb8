#pragma once

/// Components that arrange an object's shown children. They work at the start and at the end of a frame, and
/// only when a child or the object's size has changed.

#include "engine/scene/object.h"

namespace engine {

class Layout : public Listed<Layout> {
public:
    Insets padding;
    /// Where the children lie when they leave room: one of `anchor`.
    Vec2 alignment = anchor::kCenter;
    /// Resizes the object to hug its children.
    bool fitWidth = false;
    bool fitHeight = false;

    /// Arranges at once. Needed after changing a field, or to read the children's places in the same step.
    void arrange();

    /// For the engine: fits the canvases and arranges whatever has changed.
    static void updateAll();

protected:
    /// Gives each child's rectangle, with y running down from the block's top left.
    virtual std::vector<Rect> measure(const std::vector<Ref<Object>>& children, Vec2 room) const = 0;

private:
    bool isStale() const;

    std::optional<std::uint32_t> arrangedRevision_;
    Vec2 arrangedSize_{};
};

/// A row from left to right, or a column from top to bottom. Children keep their sizes.
class LineLayout : public Layout {
public:
    enum class Direction { Row, Column };

    explicit LineLayout(Direction along = Direction::Row, float gap = 0) : direction(along), spacing(gap) {}

    Direction direction;
    float spacing;
    /// Lets children that do not fit move closer and overlap, rather than run over the edge.
    bool squeeze = false;

protected:
    std::vector<Rect> measure(const std::vector<Ref<Object>>& children, Vec2 room) const override;
};

/// Equal cells, filled in reading order.
class GridLayout : public Layout {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    explicit GridLayout(Vec2 cell = {100, 100}, Vec2 gap = {}) : cellSize(cell), spacing(gap) {
        alignment = anchor::kTopLeft;
    }

    Vec2 cellSize;
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 1;

protected:
    std::vector<Rect> measure(const std::vector<Ref<Object>>& children, Vec2 room) const override;
};

} // namespace engine
