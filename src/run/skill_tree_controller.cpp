#include "run/skill_tree_controller.h"

#include "engine/render/camera.h"
#include "services/run_data.h"
#include "services/sound_manager.h"

namespace vell {

void SkillTreeController::onRegister() {
    RunData::skillTreeReference = this;
}

// A view that goes with its scene while it is open must not keep the tooltips away for good.
void SkillTreeController::onDestroy() {
    RunData::skillTreeInventoryOpen = false;
}

void SkillTreeController::enableSkillTreeView(bool on) {
    const bool open = on && !skillTree->activeSelf();
    RunData::skillTreeInventoryOpen = open;
    if (skillTreeCamera) skillTreeCamera->setEnabled(open);
    skillTree->setActive(open);
    if (!open && RunData::soundManager) RunData::soundManager->clickBack();
}

} // namespace vell
