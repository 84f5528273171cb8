#pragma once

#include "services/prelude.h"

#include <string>
#include <string_view>

namespace vell {

/// The branches of the skill tree.
enum class skillNodeCategory { attack, intelligence, leadership };

/// The bonus that a node stands for. Only `pMaxHp`, `manaRegen` and `pStartingWis` have an effect.
enum class skillNodeType {
    none,
    pMaxHp,
    manaRegen,
    maxMana,
    pMagicDmg,
    minusManaCost,
    minusShopCardCost,
    minusUpgCardCost,
    rerollCardsShop,
    pExpGain,
    pDmgFromDebuffs,
    pDurPoison,
    pDurBurns,
    pCardInShop,
    pStartingWis,
    pAllyHp,
    minusRecruitPrice,
    pAllyDmg,
    hireExtraRecruit,
    pChanceEnemyAtkAlly,
    allyTakeLessDamage,
    recruitsPlusStartAttribs,
    pMonsterJoinChance,
    pMapHealSite,
    travelMapHeal,
    lessAllyRevPrice,
    pLvUpArtifactView,
    pShopArtifactView,
    pCritChance,
    pStatusResist,
    pMoreGold,
    pStartingArtifact,
    pHealAfterCombat,
    reduceDmgTaken,
    pStr,
    pWpnDmg,
    pHpFromArmor,
    minusGearCost,
    rerollGear,
    pctMoreGearDrops,
    pPhysicalDmg,
    startWithGear,
};

/// The definition of one talent of the skill tree. Where it hangs and how many points it takes is its
/// holder's business.
struct SkillNode {
    static constexpr std::string_view kFolder = "SkillTree";

    /// The row of its text.
    int nodeIndex = 0;
    skillNodeType nodeType = skillNodeType::none;
    skillNodeCategory nodeCategory = skillNodeCategory::attack;
    /// For the translators' export; the player reads the text table.
    std::string skillNodeDesc;

    void read(Fields& fields);
};

} // namespace vell
