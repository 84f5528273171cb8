#pragma once

#include "services/prelude.h"

#include <string>
#include <vector>

namespace vell {

struct StatusEffect;

/// What a findable or event artifact does. The rule that it changes asks `heroOwns` for it.
enum class artifactType {
    none,
    swordAtStart,
    healHpAtTurn,
    plusAllStats,
    redManaCost,
    chaosAtStart,
    travelFrstMtns,
    bloodWeakness,
    betterMonsterRecruit,
    viewMoreTwoTurns,
    healDblWorldMap,
    dcrShopPrice10,
    pctToMgcAtkTwice,
    burnEnemyMana,
    extraDmgAfterCardAmt,
    useManaForAtkDmg,
    extraDmgAllies,
    dblAtksFor45PctDmg,
    plus5Attribs,
    beserkersRing,
    hauntedSkull,
    crabClaw,
    keepersEye,
    prospectorShovel,
    poisonAtStart,
    moveBackAfterCombat,
    reactiveScale,
    barrierForPoison,
    manaRegenLess50pct,
    manaWhenHit,
    pDmgFromDebuff,
    choose2AtStart,
    bloodThirstAllies,
    manaFromAllies,
    maxHPFromKills,
};

enum class startingArtifactType {
    none,
    goldAtStart,
    randomCard,
    healAlliesAfterCmbt,
    extraMagicDmg,
    chanceForBuffTime,
    lessEnemyResis,
    giveStrength,
};

/// The definition of a passive bonus that the hero keeps for the rest of the run. It has no behaviour of its
/// own. Within a folder the IDs run from 0 without gaps, so an ID is also a position in the folder's list.
struct Artifact {
    static constexpr std::string_view kFindableFolder = "Artifacts";
    static constexpr std::string_view kStartingFolder = "ArtifactsStarting";
    static constexpr std::string_view kEventFolder = "ArtifactsFromEvents";

    /// The artifacts of one of the three folders, ordered by `ID`.
    static std::vector<Artifact*> loadFolder(std::string_view folder);

    void read(Fields& fields);

    int ID = 0;
    /// The row of its title and description in the text tables.
    int localizationID = 0;
    std::string artifactName;
    const Sprite* artifactSprite = nullptr;
    artifactType _artifactType = artifactType::none;
    startingArtifactType _startingArtifactType = startingArtifactType::none;
    std::vector<StatusEffect*> statusGivenToPlayer;
    std::string description;
};

} // namespace vell
