#pragma once

#include "run/master_skill_tree.h"

namespace vell {

/// Shows and hides the skill tree, and loads its points when its scene starts. Combat asks `masterNode` for
/// the hero's bonuses.
class SkillTreeController : public Component {
public:
    /// True toggles the view; false closes it.
    void enableSkillTreeView(bool on);

    void onRegister() override;
    void onStart() override { masterNode->LoadTree(); }
    void onDestroy() override;

    /// The view.
    Ref<Object> skillTree;
    /// Optional; enabled while the view is open.
    Ref<Camera> skillTreeCamera;
    Ref<MasterSkillTree> masterNode;
};

} // namespace vell
