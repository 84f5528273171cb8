/*
 * Registers builders for scenes and object templates under names, so that other code can ask for
 * them without knowing how they are built. TopBar, for one, loads its windows by the same scene
 * constants, so a new scene needs its entry here before anything loads it. A scene's own builder
 * may define templates too, as buildEventScene does with EventAnswer.
 */
#include "scenes/catalog.h"

#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "scenes/card_template.h"
#include "scenes/fight/effect.h"
#include "scenes/fight/standee.h"
#include "scenes/inventory/artifact_widgets.h"
#include "scenes/inventory/gear_widgets.h"
#include "services/scene_names.h"
#include "tiles/item.h"

namespace vell {

void defineGame(languageSetting language) {
    // Fights
    resources().definePrefabFolder("Effects", effectBuilder);
    resources().definePrefabFolder("Units", unitBuilder);
    scenes().define(scene::kFight, buildFightScene);

    // The party
    scenes().define(scene::kTopBar, buildTopBarScene);
    scenes().define(scene::kInventory, buildPlayerInventoryScene);
    resources().definePrefab("Gear", buildGear);
    resources().definePrefab("StashSlot", buildStashSlot);
    resources().definePrefab("ArtifactIcon", buildArtifactIcon);

    // Cards
    scenes().define(scene::kToolTip, buildToolTipScene);
    scenes().define(scene::kCardViewer, buildCardViewerScene);
    resources().definePrefab(std::string(Item::kCardTemplate), buildCard);

    // Before and after a run
    scenes().define(scene::kTitle, [language] { buildTitleScene(language); });
    scenes().define(scene::kHeroSelect, buildHeroSelectScene);
    scenes().define(scene::kSkillTree, buildSkillTreeScene);
    scenes().define(scene::kRunEnd, buildEndOfRunScene);

    // The world
    scenes().define(scene::kMap, buildWorldMapScene);
    scenes().define(scene::kShop, buildShopScene);
    scenes().define(scene::kEvent, buildEventScene);
    scenes().define(scene::kStory, buildStoryScene);
}

} // namespace vell
