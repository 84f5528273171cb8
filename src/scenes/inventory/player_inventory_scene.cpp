/*
 * Assembles the party's inventory object and the windows that belong to it. The root carries
 * PlayerInventory and GearGenerator, and the later builders take one or both and fill in their
 * fields, so the two components come first. The windows hang on a canvas apart from the root,
 * because the root itself is placed off stage.
 */
#include "run/gear_generator.h"
#include "run/player_inventory.h"
#include "scenes/catalog.h"
#include "scenes/inventory/gear_widgets.h"
#include "scenes/inventory/inventory_window.h"
#include "scenes/inventory/reward_windows.h"
#include "scenes/theme/developer_panel.h"

namespace vell {
namespace {

using namespace theme;

/// Between fights the party waits under the inventory's object, where no camera looks.
constexpr Vec3 kOffStage{-9999, -9999, 0};
constexpr Vec2 kHelmetSize{50, 50};

Ref<GearGenerator> addGearGenerator(Ref<Object> object) {
    const Ref<GearGenerator> generator = object->add<GearGenerator>();
    generator->gearTemplate = resources().prefab("Gear");
    generator->stashPrefab = resources().prefab("StashSlot");
    generator->gearSize = kGearSize;
    generator->helmetSize = kHelmetSize;
    return generator;
}

// The piles are hidden by an alpha of 0 rather than by deactivating them, so the objects in them
// stay active. The group also lets the pointer through, or unseen cards could catch clicks.
void buildPiles(Ref<Object> windows, Ref<PlayerInventory> inventory) {
    const Ref<Object> piles = box(windows, "Piles", {});
    const Ref<CanvasGroup> unseen = piles->add<CanvasGroup>();
    unseen->alpha = 0;
    unseen->catchesPointer = false;
    inventory->cardDrawPile = box(piles, "CardDrawPile", {});
    inventory->cardDiscardPile = box(piles, "CardDiscardPile", {});
    inventory->cardExhaustPile = box(piles, "CardExhaustPile", {});
}

void buildDeveloperTools(Ref<PlayerInventory> inventory, Ref<GearGenerator> generator) {
    const DeveloperPanel tools = developerPanel(Key::L);
    inventory->debuggingTools = tools.root;
    const Ref<Object> line = row(tools.header, "DebugMode", sized(466, 88), 6)->object();
    const Ref<Button> toggle = developerButton(line, "Debug OFF");
    toggle->object()->name = "ToggleDebugMode";
    toggle->clicked.connect(
        [inventory, toggle] { inventory->toggleDebugMode(toggle->object()->getInChildren<Text>()); });
    inventory->debugPpgText = label(line, Type::Note, {}, sized(230, 88), anchor::kTopLeft);

    // The order of the two calls matters: the second hands over the object that the first leaves
    // in generatedGearObj.
    offerDeveloperAction(inventory->object(), "Generate gear", [generator] {
        generator->generateGear();
        generator->setGearToPlayer(generator->generatedGearObj);
    });
}

} // namespace

void buildPlayerInventoryScene() {
    const Ref<Object> root = Object::create("PlayerInventoryCanvas");
    root->setPosition(kOffStage);
    const Ref<PlayerInventory> inventory = root->add<PlayerInventory>();
    const Ref<GearGenerator> generator = addGearGenerator(root);

    const Ref<Object> windows = canvas("InventoryWindows", order::kOverlay);
    buildPiles(windows, inventory);
    buildInventoryWindow(windows, inventory, generator);
    // Added after the inventory window, so that gear being dragged is drawn above it.
    inventory->dragLayer = box(windows, "DraggedGear", filling());
    buildRewardWindows(inventory);
    buildDeveloperTools(inventory, generator);
}

} // namespace vell
