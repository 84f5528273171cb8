#pragma once

/// The bars that hang over a unit in a fight. They lie on the fight's canvas and go with its scene.

#include "services/prelude.h"

#include <vector>

namespace vell {

enum class barType { HP, Mana, Buff, DeBuff, HPandMana };

/// The parts of the combined hit-point and mana bar.
class HPandManaBar : public Component {
public:
    Ref<Image> hpBarImage;
    Ref<Image> manaBarImage;
    Ref<Text> hpBarText;
    Ref<Text> manaBarText;
};

/// Makes bars under its own object, which is named "BarGenerator" and covers the canvas of a camera that
/// rests over the world's origin.
class AssignBarToUnit : public Component {
public:
    static constexpr std::string_view kObjectName = "BarGenerator";

    const Prefab* HpBarPrefab = nullptr;
    const Prefab* ManaBarPrefab = nullptr;
    const Prefab* HPandManaBarPrefab = nullptr;
    const Prefab* BuffBarPrefab = nullptr;
    const Prefab* DeBuffBarPrefab = nullptr;

    /// The new bar lies over the world position `pos`.
    Ref<Object> createBar(Vec3 pos, barType btype);
    void updateBarPosTEST(Vec3 pos, Ref<Object> bar) const;

private:
    const Prefab* prefabOf(barType btype) const;
};

/// A unit's own three bars.
class PlayersBars : public Component {
public:
    Ref<AssignBarToUnit> barMaker;
    /// Carries the unit's `StatusEffects`.
    Ref<Object> BuffBar;
    /// Carries the icons of buffs and debuffs alike.
    Ref<Object> DeBuffBar;
    Ref<Object> HPandManaBar;

    /// Replaces any earlier bars. False, and no bars, unless the unit has a slot in a fight.
    bool createBars();
    /// Only the combined bar follows.
    void moveBars(Vec3 unitLocation);
    void hideBars();
    Vec3 getMidpointBarsPos() const;

    Ref<Object> getHpBar() const { return HPandManaBar; }
    Ref<Object> getManaBar() const { return HPandManaBar; }
    Ref<Object> getStatusBar() const { return BuffBar; }
    Ref<Object> getDebuffBar() const { return DeBuffBar; }
};

} // namespace vell
