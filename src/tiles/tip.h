#pragma once

#include "tiles/tip_rows.h"

#include <string>
#include <vector>

namespace vell {

class Gear;
class Player;
class ShopSpellTile;
struct StatusEffect;

/// The game's one tooltip: a card, a piece of gear, a status, a unit or a plain text, beside the pointer.
///
/// Each tooltip replaces the last. It stays on the screen, and goes by itself when its subject, or what the
/// pointer rested on when it appeared, is destroyed or hidden.
class Tip : public Component {
public:
    /// Shows the first subject that is not null. Nothing appears while the skill tree is open.
    void Activate(SkillTile* skillObj, Ref<Gear> gearObj, const StatusEffect* statEfObj, Ref<Player> unit,
                  bool isConfused = false);
    void onlyTxtTooltip(std::string txt);
    void Deactivate();

    bool isShowing() const;

    /// Adds to the sub panel what becomes of a card after its play.
    void afterPlayEffectsTip(const SkillTile* skillHeld);

    void onRegister() override;
    void onLateUpdate() override;

    SkillTile* skillHolder = nullptr;
    Ref<Gear> gearHolder;
    const StatusEffect* statusHolder = nullptr;
    Ref<Player> unitHolder;
    bool tipOnly = false;
    bool confused = false;
    /// The texts of the two panels.
    std::string data;
    std::string subData;

    Ref<ShopSpellTile> toolTipForSkill;
    /// The text panel. It and `subTip` lie on a screen canvas, and the first child of each holds its text.
    /// Each is shown anew after it has been written, which is when the scene may size it.
    Ref<Object> tip;
    Ref<Object> subTip;
    TipRows buffs;
    TipRows skills;
    TipRows subDebuffs;

private:
    void clearToolTipData();
    void MakeTip();
    void makeSkillTip();
    void writePanels();
    void watchSources();
    bool hasLostSubject() const;

    // tip_texts.cpp
    void describeGear(const Gear& gear);
    std::string rarityLine(const Gear& gear);
    void listBuffs(const Gear& gear);
    void listWeaponSkills(const Gear& gear);
    void subBarCheck(const SkillTile& weaponSkill);
    void subBarCheck(const std::vector<StatusEffect*>& gearBuffs);
    void announceStatuses();
    void describeStatus(const StatusEffect& status);
    void describeUnit(const Player& unit);

    // tip_placement.cpp
    void place();
    void placeCard(Vec2 at, Vec2 screen);
    void placeSubject(Vec2 at, Vec2 screen);
    void placePlainText(Vec2 at, Vec2 screen);

    /// Of the rarity last shown.
    std::string color = "#FFFFFF";
    /// What the tooltip cannot outlive.
    std::vector<Ref<Object>> sources_;
};

/// Hides the tooltip, if its scene is loaded.
void hideTooltip();

} // namespace vell
