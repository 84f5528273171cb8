#pragma once

#include "services/prelude.h"

namespace vell {

/// Shows and hides the skill tree.
class SkillTreeController : public Component {
public:
    /// True toggles the view; false closes it.
    void enableSkillTreeView(bool on);
};

} // namespace vell
