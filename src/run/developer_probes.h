#pragma once

/// Components that a developer hangs in a scene to look into it. They report to the log.

#include "services/prelude.h"

#include <vector>

namespace engine {
class GridLayout;
}

namespace vell {

class MasterSkillTree;
struct SkillNode;

/// Logs how many points the skill tree holds in nodes of one kind.
class FindNodeTypeCountTest : public Component {
public:
    void findCountOfNodeUpgs();

    SkillNode* nodeToFindCount = nullptr;
    Ref<MasterSkillTree> masterTree;
};

/// Lays a slider over each of a grid's first three rows, from `tile1` to `tile4`, when it starts.
class ScreenSpaceCameraSliderTest : public Component {
public:
    void onStart() override;

    const Prefab* sliderPrefab = nullptr;
    Ref<Object> sliderSpawnLoc;
    Ref<Object> tile1;
    Ref<Object> tile4;
    Ref<Object> sliderHolder;
    Ref<GridLayout> gridLayout;
    std::vector<Ref<Object>> sliders;

private:
    void laySlider(int row);
};

} // namespace vell
