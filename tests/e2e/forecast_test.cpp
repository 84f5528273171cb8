#include "bot/forecast.h"

#include <gtest/gtest.h>

namespace vell::bot {
namespace {

SkillTile slash() {
    SkillTile card;
    card.physical = true;
    card.castOnEnemy = true;
    card.baseAtkDmg = 40;
    return card;
}

/// Strengthens the next attacker a great deal, which is then exhausted.
SkillTile sacrifice() {
    SkillTile card;
    card.next = true;
    card.findPhysical = true;
    card.consume = true;
    card.addDmgModPct = 5;
    card.manaCost = 5;
    return card;
}

Forecast withAttackers(int attackers) {
    Forecast forecast;
    forecast.rows = 1;
    forecast.columns = 2;
    forecast.mana = forecast.manaMax = 50;
    forecast.physicalPower = 20;
    forecast.attackers = attackers;
    return forecast;
}

// A deck that has consumed all its attackers cannot win a fight, however long it lasts.
TEST(Forecast, ConsumesAnAttackerOnlyWhileOthersAreLeft) {
    const SkillTile attack = slash();
    const SkillTile modifier = sacrifice();
    const Board consumed{&modifier, &attack};
    const Board spared{&attack, &modifier};

    for (const int attackers : {0, 5}) {
        SCOPED_TRACE(attackers);
        EXPECT_GT(withAttackers(attackers).valueOf(consumed), withAttackers(attackers).valueOf(spared));
    }
    EXPECT_LE(withAttackers(1).valueOf(consumed), withAttackers(1).valueOf(spared));
}

} // namespace
} // namespace vell::bot
