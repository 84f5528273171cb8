#pragma once

#include "services/localization.h"

namespace vell {

/// Makes every scene and object template known to the engine by name. The game begins with `scene::kTitle`.
void defineGame(languageSetting language);

// Fights
void buildFightScene();

// The party
void buildTopBarScene();
void buildPlayerInventoryScene();

// Cards
void buildToolTipScene();
void buildCardViewerScene();

// Before and after a run
/// Also brings the persistent services, in that language.
void buildTitleScene(languageSetting language);
void buildHeroSelectScene();
void buildSkillTreeScene();
void buildEndOfRunScene();

// The world
void buildWorldMapScene();
void buildShopScene();
void buildEventScene();
void buildStoryScene();

} // namespace vell
