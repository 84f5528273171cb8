#include "scenes/catalog.h"

#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "scenes/card_template.h"
#include "scenes/services/services.h"
#include "tiles/item.h"

namespace vell {

void defineGame(languageSetting language) {
    // Fights

    // The party

    // Cards
    resources().definePrefab(std::string(Item::kCardTemplate), buildCard);

    // Before and after a run
    scenes().define("TitleScreen", [language] {
        buildPersistentServices(language);
        buildSettingsWindow().window->setActive(true);
    });

    // The world
}

} // namespace vell
