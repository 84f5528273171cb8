#pragma once

#include "run/gear.h"

#include <vector>

namespace vell {

class GearData;

/// Rolls new gear, and owns the ordered list of the party's gear slots.
///
/// Gear belongs to a place in the party, not to a unit: position p wears slots 3p to 3p + 2. The slots
/// after those of the fourth place are the stash, which grows, so there is always room for a new item.
class GearGenerator : public Component {
public:
    static constexpr int kSlotsPerMember = 3;
    static constexpr int kFirstStashSlot = 12;

    /// A gear of a random type, without a price.
    void generateGear();
    /// A gear with its price. Asked for `Any`, it is of a random type. The caller puts it into a slot.
    Ref<Object> generateShopGear(gearType typeOfGear);

    // The steps of a generation, in order; each works on `generatedGearObj`.
    void rollGearType(gearType chosenType, bool randomType);
    void rollGearRarity();
    void loadAndSetSprites();
    void rollGearStats();
    void rollGearHpBonus();
    void rollGearBuffProc();
    void rollGearTileProc();
    void calculateGearPrice();

    /// Gives the generated gear a random picture of that type, and returns it.
    Ref<Object> getTypeGearSprites(gearType typeOfGear);
    void setSprite(const Sprite* spriteToSet);
    void setGearPos(Vec3 pos);

    /// Puts a gear into the first empty slot of exactly its type, or else into a new stash slot.
    void setGearToPlayer(Ref<Object> heldGear);

    /// The `GearData` of each of `parentInventoryObjs`.
    std::vector<Ref<GearData>> slots() const;

    void onRegister() override;

    // Of the last generation.
    gearRarity rarity = gearRarity::common;
    gearType _gearType = gearType::Helmet;
    int playerLevel = 1;
    Ref<Object> generatedGearObj;

    std::vector<Ref<Object>> parentInventoryObjs;
    const Prefab* gearTemplate = nullptr;
    const Prefab* stashPrefab = nullptr;
    /// The parent of new stash slots.
    Ref<Object> statshTransform;
    /// The size of a gear in the party's slots, and in a helmet slot.
    Vec2 gearSize{};
    Vec2 helmetSize{};

private:
    void generate(gearType chosenType, bool randomType);
    Gear& generated() const;
    void rollWeaponStats();
    void rollAttributes();
    void rollResistances();
    Ref<GearData> slotFor(gearType type);
};

} // namespace vell
