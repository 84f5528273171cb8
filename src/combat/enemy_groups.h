#pragma once

/// Who fights whom, tier by tier.

#include <string_view>
#include <vector>

namespace vell {

enum class enemyType {
    rat,
    wasp,
    boar,
    golem,
    slime,
    lesserSlime,
    totemSummoner,
    poisonMancer,
    wizardBuffer,
    satyrTrickster,
    illusionist,
    MagicSwordLeader,
    MagicSword,
    BraveSoldier,
    BoundCultist,
    Treant,
    Werewolf,
    Zombear,
    Imp,
    DemonStone,
    SoulStealerRed,
    SoulStealerYel,
    SoulStealerGreen,
    ChampSoldier,
    DemonMonk,
    DarkPheonix,
    DarkPheonixEgg,
    DarkFlameSpirit,
    Beholder,
    Necromancer,
    DemonSamurai,
    Enigma,
};

// The values that the tiers' order lists hold.
enum class enemyGroupTypeT1 { Rats, Wasp, TotemSummoner, Boar };
enum class enemyGroupTypeT2 { MandrakeAndWiz, Satyr, Golem, Slime };
enum class enemyGroupTypeT4 { MagicSwordLeaderAndSwords, BraveSoldier, BoundCultist, Zombear };
enum class enemyGroupTypeT5 { TreeAndWerewolf, ImpandStone, SoulStealers, ChampSoldier };
enum class enemyGroupTypeT7 { Beholder, Necromancer, DemonSamurai, Enigma };

inline constexpr int kGroupsPerTier = 4;

/// The entries of `EnemyManager::enemyPrefab` that statuses spawn.
namespace enemyTemplate {
inline constexpr int kNone = -1;
inline constexpr int kSplitSlime = 10;
inline constexpr int kPhoenix = 26;
inline constexpr int kPhoenixEgg = 27;
inline constexpr int kPhoenixFlame = 28;
} // namespace enemyTemplate

struct EnemyKind {
    int templateIndex;
    std::string_view objectName;
};

EnemyKind kindOf(enemyType type);

struct EnemyGroup {
    /// They stand side by side, from `firstPlace` on.
    std::vector<enemyType> members;
    int firstPlace = 0;
};

/// The group at position `tierIndex` of the tier's order, which starts again at its end. Empty for a tier
/// that does not exist or whose order has not been drawn.
EnemyGroup enemyGroupOf(int tier, int tierIndex);

} // namespace vell
