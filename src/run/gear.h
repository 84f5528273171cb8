#pragma once

#include "services/prelude.h"

#include <string>
#include <vector>

namespace vell {

struct SkillTile;
struct StatusEffect;

/// `Any` is only ever the type of a slot.
enum class gearType { Helmet, Chest, Weapon, Any };

enum class gearRarity { common, uncommon, rare, epic, legendary, artifact };

/// One item of equipment. It shows its tooltip under the pointer and, while it is movable, can be dragged
/// from slot to slot; a drop that no slot accepts sends it back. Its object also carries an `Image` and a
/// `CanvasGroup`.
class Gear : public Component {
public:
    void setMovable(bool canMove) { isMovable = canMove; }
    bool getMovable() const { return isMovable; }

    /// Makes `slot` the gear's home and moves it there. The slot's own record is the caller's business.
    void moveTo(Ref<Object> slot);

    void onStart() override;
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;

    gearType _gearType = gearType::Helmet;
    gearRarity _gearRarity = gearRarity::common;
    std::string gearName = "Placeholder Name";
    const Sprite* gearSprite = nullptr;
    /// Before any discount.
    int gearPrice = 0;
    int gearSellPrice = 0;

    /// A weapon hits for `damage` up to `damage` + `randomRange`.
    float damage = 0;
    float randomRange = 0;
    // In percent.
    float critChance = 0;
    float dmgResistance = 0;
    float statusResitChance = 0;
    float evasion = 0;

    int strBonus = 0;
    int agilBonus = 0;
    int intBonus = 0;
    int wisBonus = 0;
    int hpBonus = 0;

    /// What the wearer's hits may apply or cast, each with its own chance.
    std::vector<StatusEffect*> equipmentBuffs;
    std::vector<SkillTile*> equipmentTiles;

    /// The slot it belongs to, and returns to after a drag.
    Ref<Object> originalParent;
    bool isMovable = true;

    const Sound* pickUpGear = nullptr;
    const Sound* dropGear = nullptr;

private:
    bool dragged_ = false;
};

} // namespace vell
