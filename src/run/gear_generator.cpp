/*
 * Builds gear from a template and finds room for it among the party's slots. Both public
 * generators run `generate`, whose steps pass their results on through `generatedGearObj`,
 * `_gearType`, `rarity` and `playerLevel`, so each generation replaces the state of the one
 * before.
 */
#include "run/gear_generator.h"

#include "engine/scene/prefab.h"
#include "engine/storage/resources.h"
#include "engine/ui/image.h"
#include "run/gear_data.h"
#include "run/top_bar.h"
#include "run/top_bar_unit_info_holder.h"

namespace vell {
namespace {

/// By `gearType`.
constexpr std::string_view kPictureFolders[] = {"Equipment/Helm", "Equipment/Chest", "Equipment/Wpn"};

} // namespace

void GearGenerator::onRegister() {
    RunData::gearGen = this;
}

void GearGenerator::generateGear() {
    generate(gearType::Chest, true);
}

Ref<Object> GearGenerator::generateShopGear(gearType typeOfGear) {
    generate(typeOfGear, false);
    // Has to follow `generate`, because the price is worked out from the rolled rarity and type.
    calculateGearPrice();
    logInfo("player lv is: {}", playerLevel);
    return generatedGearObj;
}

// The type and rarity come first, since the later steps read them: the type selects the picture
// folder and the weapon rules, the rarity sets ranges and chances.
void GearGenerator::generate(gearType chosenType, bool randomType) {
    playerLevel = RunData::playerLv;
    generatedGearObj = gearTemplate->instantiate(object()->parent());
    rollGearType(chosenType, randomType);
    rollGearRarity();
    loadAndSetSprites();
    rollGearStats();
    rollGearHpBonus();
    rollGearBuffProc();
    rollGearTileProc();
}

Gear& GearGenerator::generated() const {
    return *generatedGearObj->get<Gear>();
}

void GearGenerator::loadAndSetSprites() {
    getTypeGearSprites(_gearType);
}

Ref<Object> GearGenerator::getTypeGearSprites(gearType typeOfGear) {
    if (typeOfGear != gearType::Any) {
        setSprite(rng().pick(resources().sprites(kPictureFolders[static_cast<int>(typeOfGear)])));
    }
    return generatedGearObj;
}

void GearGenerator::setSprite(const Sprite* spriteToSet) {
    generated().gearSprite = spriteToSet;
    generatedGearObj->get<Image>()->sprite = spriteToSet;
}

void GearGenerator::setGearPos(Vec3 pos) {
    generatedGearObj->setPosition(pos);
}

void GearGenerator::setGearToPlayer(Ref<Object> heldGear) {
    logInfo("setting gen gear to player");
    const Ref<Gear> gear = heldGear->get<Gear>();
    const Ref<GearData> slot = slotFor(gear->_gearType);
    // The slot's type decides, not the gear's: a helmet that lands in an `Any` slot gets
    // `gearSize`.
    heldGear->setSize(slot->slotGearType == gearType::Helmet ? helmetSize : gearSize);
    slot->hold(gear);
    // Undoes the lock that `MapRewardCreator::giveGear` puts on an unclaimed reward.
    gear->isMovable = true;
    RunData::topBar->getUnitBars()->updateBars();
}

Ref<GearData> GearGenerator::slotFor(gearType type) {
    for (const Ref<GearData> slot : slots()) {
        if (slot->slotGearType == type && !slot->GearInSlot) return slot;
    }
    // Added at the end, so earlier slots keep the indexes from which `GearData` works out their
    // wearer.
    parentInventoryObjs.push_back(stashPrefab->instantiate(statshTransform));
    return parentInventoryObjs.back()->get<GearData>();
}

std::vector<Ref<GearData>> GearGenerator::slots() const {
    std::vector<Ref<GearData>> all;
    all.reserve(parentInventoryObjs.size());
    for (const Ref<Object> slot : parentInventoryObjs) all.push_back(slot->get<GearData>());
    return all;
}

} // namespace vell
