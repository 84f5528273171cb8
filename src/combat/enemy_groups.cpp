/*
 * Decides which enemies a fight opens with. A tier and a position lead through that tier's drawn
 * order to one of its four groups, except in tiers 3 and 6, which have one fixed group each. Each
 * member then maps to a template index and an object name. The order lists live in the shared run
 * data and hold indices into the tables here, so rearranging a table changes what a drawn order
 * means.
 */
#include "combat/enemy_groups.h"

#include "services/run_data.h"

#include <array>

namespace vell {
namespace {

using enum enemyType;
using Tier = std::array<std::vector<enemyType>, kGroupsPerTier>;

// Each in the order of its `enemyGroupType`.
const Tier kTier1{{{rat, rat, rat}, {lesserSlime, lesserSlime, wasp}, {totemSummoner}, {boar, boar}}};
const Tier kTier2{{{poisonMancer, wizardBuffer}, {satyrTrickster}, {golem, golem}, {slime, slime}}};
// Members stand side by side as written, so the leader has a sword on either side. The four
// soldiers already reach the limit of living units, so no summon can join until one falls.
const Tier kTier4{{
    {MagicSword, MagicSwordLeader, MagicSword},
    {BraveSoldier, BraveSoldier, BraveSoldier, BraveSoldier},
    {BoundCultist, BoundCultist, BoundCultist},
    {Zombear},
}};
const Tier kTier5{{
    {Werewolf, Treant, Werewolf},
    {Imp, DemonStone},
    {SoulStealerYel, SoulStealerRed, SoulStealerGreen},
    {DemonMonk, ChampSoldier},
}};
const Tier kTier7{{{Beholder}, {Necromancer}, {DemonSamurai, DemonStone}, {Enigma, Enigma}}};

// Places count from 0, so the phoenix stands in the third.
constexpr int kPhoenixPlace = 2;

EnemyGroup groupAt(const Tier& tier, const std::vector<int>& order, int tierIndex) {
    // An order not yet drawn must be caught first, or the remainder would divide by zero. With the
    // order {2, 0, 3, 1}, position 5 wraps to 1, whose entry 0 selects the first group.
    if (order.empty()) return {};
    return {tier.at(order.at(tierIndex % countOf(order)))};
}

} // namespace

// The indices follow the template list, not the enum: boar is the third type but uses entry 11.
EnemyKind kindOf(enemyType type) {
    switch (type) {
    case rat: return {0, "Gremlin"};
    case wasp: return {1, "GremlinMage"};
    case boar: return {11, "Raging Boar"};
    case golem: return {2, "Golem"};
    case slime: return {3, "Slime"};
    case lesserSlime: return {4, "Small Slime"};
    case totemSummoner: return {5, "Void Summoner"};
    case poisonMancer: return {6, "Poison Mancer"};
    case wizardBuffer: return {7, "Dark Wizard"};
    case satyrTrickster: return {8, "Satyr"};
    case illusionist: return {9, "Illusionist"};
    case MagicSwordLeader: return {12, "Sword Leader"};
    case MagicSword: return {13, "Magic Sword"};
    case BraveSoldier: return {14, "Brave Soldier"};
    case BoundCultist: return {15, "Bound Cultist"};
    case Treant: return {16, "Treant"};
    case Werewolf: return {17, "Werewolf"};
    case Zombear: return {18, "Zombie Bear"};
    case Imp: return {19, "Imp"};
    case DemonStone: return {20, "Demonic Stone"};
    case SoulStealerRed: return {21, "Soul Stealer Red"};
    case SoulStealerYel: return {22, "Soul Stealer Yellow"};
    case SoulStealerGreen: return {23, "Soul Stealer Green"};
    case ChampSoldier: return {24, "Champ Soldier"};
    case DemonMonk: return {25, "Demon Monk"};
    case DarkPheonix: return {enemyTemplate::kPhoenix, "Corrupt Pheonix"};
    case DarkPheonixEgg: return {enemyTemplate::kPhoenixEgg, "Corrupt Pheonix Egg"};
    case Beholder: return {29, "Beholder"};
    case Necromancer: return {30, "Necromancer"};
    case DemonSamurai: return {31, "Demon Samurai"};
    case Enigma: return {32, "Enigma"};
    // Ends in `kNone`, which `createEnemies` takes as nothing to spawn.
    case DarkFlameSpirit: break;
    }
    return {enemyTemplate::kNone, ""};
}

EnemyGroup enemyGroupOf(int tier, int tierIndex) {
    switch (tier) {
    case 1: return groupAt(kTier1, RunData::tier1EnemiesOrder, tierIndex);
    case 2: return groupAt(kTier2, RunData::tier2EnemiesOrder, tierIndex);
    case 3: return {{illusionist}};
    case 4: return groupAt(kTier4, RunData::tier4EnemiesOrder, tierIndex);
    case 5: return groupAt(kTier5, RunData::tier5EnemiesOrder, tierIndex);
    case 6: return {{DarkPheonix}, kPhoenixPlace};
    case 7: return groupAt(kTier7, RunData::tier7EnemiesOrder, tierIndex);
    default: return {};
    }
}

} // namespace vell
