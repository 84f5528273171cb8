#include "scenes/catalog.h"

#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "scenes/card_template.h"
#include "scenes/fight/effect.h"
#include "scenes/fight/standee.h"
#include "scenes/inventory/artifact_widgets.h"
#include "scenes/inventory/gear_widgets.h"
#include "tiles/item.h"

namespace vell {

void defineGame(languageSetting language) {
    // Fights
    resources().definePrefabFolder("Effects", effectBuilder);
    resources().definePrefabFolder("Units", unitBuilder);
    scenes().define("CombatZoneTest", buildFightScene);

    // The party
    scenes().define("TopBar", buildTopBarScene);
    scenes().define("PlayerInventory", buildPlayerInventoryScene);
    resources().definePrefab("Gear", buildGear);
    resources().definePrefab("StashSlot", buildStashSlot);
    resources().definePrefab("ArtifactIcon", buildArtifactIcon);

    // Cards
    scenes().define("ToolTip", buildToolTipScene);
    scenes().define("CardViewer", buildCardViewerScene);
    resources().definePrefab(std::string(Item::kCardTemplate), buildCard);

    // Before and after a run
    scenes().define("TitleScreen", [language] { buildTitleScene(language); });
    scenes().define("HeroSelect", buildHeroSelectScene);
    scenes().define("SkillTree", buildSkillTreeScene);
    scenes().define("EndOfRunScene", buildEndOfRunScene);

    // The world
    scenes().define("WorldMap", buildWorldMapScene);
    scenes().define("ShopScene", buildShopScene);
    scenes().define("RandomEvent", buildEventScene);
    scenes().define("StoryScene", buildStoryScene);
}

} // namespace vell
