/*
 * Places children in two steps: a subclass measures cells in a block whose y runs down, then the
 * shared code sizes the object, aligns the block and writes each child's anchors, size and
 * position. The update loop repeats this for stale layouts, since arranging one can change the
 * size or children of another.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// Nested layouts that hug their children settle one level a pass.
constexpr int kMaxPasses = 8;

Vec2 extentOf(const std::vector<Rect>& cells) {
    Vec2 extent{};
    for (const Rect& cell : cells) extent = glm::max(extent, cell.max());
    return extent;
}

} // namespace

// Canvases are fitted first, as layouts work from the resulting sizes. Passes end once one finds
// nothing stale, or at the limit.
void Layout::updateAll() {
    for (Canvas* canvas : Canvas::allActive()) canvas->fit();
    const std::vector<Layout*> layouts = allActive();
    bool changed = true;
    for (int pass = 0; changed && pass < kMaxPasses; ++pass) {
        changed = false;
        for (Layout* layout : layouts) {
            if (!layout->isStale()) continue;
            layout->arrange();
            changed = true;
        }
    }
}

bool Layout::isStale() const {
    // The revision is empty until the first arrangement, so a new layout counts as stale.
    return arrangedRevision_ != object()->childRevision() || arrangedSize_ != object()->size();
}

void Layout::arrange() {
    Object& box = *object();
    std::vector<Ref<Object>> children = box.children();
    std::erase_if(children, [](Ref<Object> child) { return !child->activeSelf(); });

    const Vec2 margins{padding.left + padding.right, padding.bottom + padding.top};
    const std::vector<Rect> cells = measure(children, box.size() - margins);
    const Vec2 needed = extentOf(cells) + margins;
    if (fitWidth || fitHeight)
        box.setSize({fitWidth ? needed.x : box.size().x, fitHeight ? needed.y : box.size().y});

    // Spare room is shared out by alignment: 100 spare at 0.5 moves the block 50 right. Alignment
    // counts y upwards and cells count it downwards, hence the 1 - y. Negative spare room makes
    // the block overhang by the same shares.
    const Vec2 start =
        Vec2{padding.left, padding.top} + (box.size() - needed) * Vec2{alignment.x, 1 - alignment.y};
    for (std::size_t i = 0; i < children.size(); ++i) {
        Object& child = *children[i];
        const Vec2 pivot = child.anchors().pivot;
        // A child is positioned by its pivot, so the cell's corner is moved by the pivot's share
        // of the cell.
        const Vec2 at = start + cells[i].min() + cells[i].size() * Vec2{pivot.x, 1 - pivot.y};
        child.setAnchors({anchor::kTopLeft, anchor::kTopLeft, pivot});
        child.setSize(cells[i].size());
        child.setAnchoredPosition({at.x, -at.y});
    }
    // Recorded last, so that the changes made above do not make this layout stale again.
    arrangedRevision_ = box.childRevision();
    arrangedSize_ = box.size();
}

std::vector<Rect> LineLayout::measure(const std::vector<Ref<Object>>& children, Vec2 room) const {
    const int along = direction == Direction::Row ? 0 : 1;
    const int across = 1 - along;
    // For a row the cross axis is y, which runs down here, so the alignment is turned over.
    const float side = along == 0 ? 1 - alignment.y : alignment.x;

    float length = 0;
    float breadth = 0;
    for (Ref<Object> child : children) {
        length += child->size()[along];
        breadth = std::max(breadth, child->size()[across]);
    }
    const int gaps = countOf(children) - 1;
    // Squeezing only ever lowers the spacing. Three children of 100 in a room of 250 get (250 -
    // 300) / 2 = -25, an overlap of 25. With fewer than two children there is no gap to divide by.
    const float gap = squeeze && gaps > 0 ? std::min(spacing, (room[along] - length) / gaps) : spacing;

    std::vector<Rect> cells;
    Vec2 corner{};
    for (Ref<Object> child : children) {
        const Vec2 size = child->size();
        corner[across] = (breadth - size[across]) * side;
        cells.push_back({corner.x, corner.y, size.x, size.y});
        corner[along] += size[along] + gap;
    }
    return cells;
}

std::vector<Rect> GridLayout::measure(const std::vector<Ref<Object>>& children, Vec2 room) const {
    const Vec2 pitch = cellSize + spacing;
    const int count = std::max(1, constraintCount);
    int columns = count;
    // The last column needs no spacing after it, so one spacing is added to the room: cells of 100
    // with 10 between fit (320 + 10) / 110 = 3 times in 320. The small addition keeps rounding
    // from losing a column that just fits.
    if (constraint == Constraint::Flexible) columns = floorToInt((room.x + spacing.x) / pitch.x + 0.001f);
    // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    if (constraint == Constraint::FixedRowCount) columns = (countOf(children) + count - 1) / count;
    columns = std::max(1, columns);

    std::vector<Rect> cells;
    for (int i = 0; i < countOf(children); ++i) {
        const Vec2 corner = pitch * Vec2{Vec2i{i % columns, i / columns}};
        cells.push_back({corner.x, corner.y, cellSize.x, cellSize.y});
    }
    return cells;
}

} // namespace engine
