/*
 * Two independent probes: one logs the points in skill nodes of the same type as a sample node,
 * the other stretches a slider across each of the first three grid rows. The sliders take their
 * position from the offsets of `tile1` and `tile4`.
 */
#include "run/developer_probes.h"

#include "engine/core/enum_names.h"
#include "engine/scene/prefab.h"
#include "engine/ui/layout.h"
#include "run/master_skill_tree.h"

namespace vell {
namespace {

constexpr int kSliderRows = 3;

void logOffset(std::string_view what, Vec2 offset) {
    logInfo("offset {} is: ({}, {})", what, offset.x, offset.y);
}

} // namespace

void FindNodeTypeCountTest::findCountOfNodeUpgs() {
    // The count reads the tree, so it is loaded first if need be.
    if (!masterTree->checkIfLoaded()) masterTree->LoadTree();
    const skillNodeType type = nodeToFindCount->nodeType;
    logInfo("points in nodes of {} are: {}", enumName(type), masterTree->countNodesOfType(type));
}

void ScreenSpaceCameraSliderTest::onStart() {
    sliderHolder->setOffsets(gridLayout->object()->offsetMin(), gridLayout->object()->offsetMax());
    for (int row = 0; row < kSliderRows; ++row) laySlider(row);
    // `laySlider` switches the layout off for every row; it comes back on once all rows are laid.
    gridLayout->setEnabled(true);
}

void ScreenSpaceCameraSliderTest::laySlider(int row) {
    const Ref<Object> slider = sliders.emplace_back(sliderPrefab->instantiate(sliderSpawnLoc));
    slider->setLocalScale(1);
    gridLayout->setEnabled(false);
    for (const Ref<Object> cell : gridLayout->object()->children())
        cell->setAnchors({anchor::kBottomLeft, anchor::kTopRight, cell->anchors().pivot});

    logOffset("min of tile 1", tile1->offsetMin());
    logOffset("max of tile 4", tile4->offsetMax());
    logOffset("min of tile 4", tile4->offsetMin());
    logInfo("test {}", gridLayout->object()->size().y);
    // With cells 100 high and a spacing of 10, row 2 lies 220 lower than row 0.
    const float drop = static_cast<float>(row) * (gridLayout->cellSize.y + gridLayout->spacing.y);
    slider->setOffsets(tile1->offsetMin() - Vec2{0, drop}, {tile4->offsetMax().x, -drop});
}

} // namespace vell
