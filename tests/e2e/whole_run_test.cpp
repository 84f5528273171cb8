/*
 * Lets the bot play whole runs inside the test process and checks its reports for faults, endings
 * and fights. A hook that runs after the bot's frames bends the hit points, so that a run ends
 * where the test wants it, however the content is balanced. Further tests repeat a seed, break the
 * game on purpose to see the faults reported, and start again on a kept profile to see that
 * progress lasts.
 */
#include "bot/bot.h"
#include "combat/enemy_manager.h"
#include "engine/core/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stores.h"
#include "engine/ui/button.h"
#include "run/master_skill_tree.h"
#include "run/player_inventory.h"
#include "run/skill_node_holder.h"
#include "run/skill_tree_controller.h"
#include "run/unlocks.h"
#include "services/keys.h"
#include "support/fight.h"
#include "support/temporary_folder.h"
#include "tiles/fill.h"
#include "tiles/item.h"
#include "tiles/slot_data.h"

#include <gmock/gmock.h>

#include <numeric>

namespace vell::bot {

// gtest calls this when a comparison of runs fails, so the message describes the run in words.
void PrintTo(const RunReport& run, std::ostream* out) {
    *out << describe(run);
}

namespace {

using test::Fight;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// Few frames, and no long stay in the last world, so that the sanitizers get through it quickly.
Options briskly(Options options) {
    options.game.framesPerSecond = 15;
    options.lastWorldFights = 1;
    return options;
}

// The hooks also run outside fights, so they ask this before they touch the hero or the enemies.
bool isFightOn() {
    return !Fight::isOver() && Fight::hero();
}

/// Decides every fight whatever the balance of the content is: the hero cannot lose it.
void favourHero() {
    if (!isFightOn()) return;
    // Done again with each call, this undoes damage before it adds up, while an enemy with 1 point
    // left falls to the next point of damage.
    Fight::hero()->playersHp = Fight::hero()->playerHpMax;
    for (const Ref<Player> enemy : RunData::enemyMngr->getAliveEnemies()) enemy->playersHp = 1;
}

void doomHero() {
    // Without the check of isAlive, a hero who has just died would be given a point back before
    // the fight counts as over.
    if (!isFightOn() || !Fight::hero()->isAlive) return;
    Fight::hero()->playersHp = 1;
    for (const Ref<Player> enemy : RunData::enemyMngr->getAliveEnemies())
        enemy->playersHp = enemy->playerHpMax;
}

/// Keeps a run to the first world, however well it goes.
void doomHeroInSecondWorld() {
    // Worlds count from 0, so the second one is 1.
    if (RunData::currentWorld > 0) doomHero();
}

struct Seat {
    playerClass hero;
    Options options;
};

// The printed text becomes the test's name, such as greedy_warrior. It may hold only letters,
// digits and underscores and must be unique, so a seat that repeats a pair of policy and hero
// needs more in its name.
void PrintTo(const Seat& seat, std::ostream* out) {
    *out << enumName(seat.options.policy) << '_' << enumName(seat.hero);
}

class WholeRun : public testing::TestWithParam<Seat> {};

TEST_P(WholeRun, EndsAtTheNextHeroSelectionWithoutAFault) {
    Bot bot(briskly(GetParam().options));
    bot.afterFrame = doomHeroInSecondWorld;
    const RunReport run = bot.play(1, GetParam().hero);

    EXPECT_THAT(run.faults, IsEmpty());
    // A run that never reached a fight could be free of faults too.
    EXPECT_FALSE(run.fights.empty());
    EXPECT_TRUE(scenes().isLoaded("HeroSelect"));
}

// Each policy used here meets both heroes, and the other options are spread over these six pairs
// instead of being multiplied out. The designated initialisers have to follow the order in which
// the options are declared.
const Seat kSeats[]{
    {playerClass::warrior, {.policy = Policy::greedy, .story = true}},
    {playerClass::wizard, {.policy = Policy::greedy, .ascension = 1, .touch = true}},
    {playerClass::warrior, {.policy = Policy::random, .unlocks = Unlocks::everything}},
    {playerClass::wizard,
     {.policy = Policy::random, .story = true, .game = {.language = languageSetting::chinese}}},
    {playerClass::warrior, {.policy = Policy::monkey, .game = {.screen = {1024, 768}}}},
    {playerClass::wizard, {.policy = Policy::monkey, .unlocks = Unlocks::everything, .story = true}},
};

INSTANTIATE_TEST_SUITE_P(Bot, WholeRun, testing::ValuesIn(kSeats), testing::PrintToStringParamName());

TEST(Bot, PlaysTheSameRunForTheSameSeed) {
    Bot bot(briskly({.policy = Policy::random}));
    bot.afterFrame = doomHeroInSecondWorld;
    const RunReport first = bot.play(2, playerClass::wizard);

    // The other seed shows that the seed matters at all. Played in between, it would also expose
    // state that one run leaves behind for the next.
    EXPECT_NE(bot.play(3, playerClass::wizard).fights, first.fights);
    EXPECT_EQ(bot.play(2, playerClass::wizard), first);
}

TEST(Bot, GetsThroughAllThreeWorldsAndLeavesTheLast) {
    Bot bot(briskly({.story = true}));
    bot.afterFrame = favourHero;
    const RunReport run = bot.play(1, playerClass::warrior);

    EXPECT_THAT(run.faults, IsEmpty());
    EXPECT_EQ(run.ending, Ending::outlasted);
    EXPECT_EQ(run.world, 2);
    // Only one fight is allowed in the last world, so just the bosses of the two worlds before it
    // are beaten.
    EXPECT_EQ(std::ranges::count_if(run.fights, [](auto& fight) { return fight.isBoss && fight.won; }), 2);
}

TEST(Bot, ReportsWhatIsBroken) {
    Bot bot(briskly({}));
    bool isDamaged = false;
    bot.afterFrame = [&isDamaged] {
        // The exchange stands last, so the flag is set only on the first frame of a player's turn
        // with a tile in hand, and the damage is done once.
        if (!Fight::isPlayersTurn() || Fight::hand().empty() || std::exchange(isDamaged, true)) return;
        logError("a test's own error");
        // The tile stays in the hand as well, so it now lies in two places.
        RunData::fill->slots.at(RunData::fill->getNumCells() - 1)->itemInSlot = Fight::hand().front();
        Object::find("Attack")->getInChildren<Text>()->text =
            "??? and far too many words to fit on any button at all";
        // Without listeners the button does nothing, and the fight cannot go on.
        Object::find("Attack")->get<Button>()->clicked.clear();
    };
    const RunReport run = bot.play(1, playerClass::warrior);

    EXPECT_EQ(run.ending, Ending::stalled);
    // Four kinds of damage give five faults, as the one text both shows question marks and is too
    // long.
    for (const char* fault :
         {"an error was logged", " and in HandSlot", "shows \"???", "overflows", "stalled on Fight"})
        EXPECT_THAT(run.faults, Contains(HasSubstr(fault)));
}

/// What the player has earned, as hero selection has loaded it.
std::vector<std::vector<int>> earnings() {
    std::vector<int> invested;
    for (const auto node :
         RunData::skillTreeReference->masterNode->object()->getAllInChildren<SkillNodeHolder>())
        invested.push_back(node->pointsInNode);
    // The order matters: the test of a restart adds up the first list as the points invested.
    return {invested,
            RunData::UnlockedDeckEditSkills,
            RunData::UnlockedFindableSkills,
            RunData::UnlockedFindableArtifacts,
            RunData::UnlockedStartingArtifacts,
            {preferences().getInt(pref::kDeckBuilderUnlocked), unspentSkillPoints()}};
}

std::vector<std::vector<int>> earningsAfterLaunch(const std::filesystem::path& profile) {
    test::Game game({.profile = profile});
    game.load("HeroSelect");
    // The nodes that earnings reads belong to the skill tree, so its scene must be there first.
    // The lists are copied out before the game goes.
    game.waitForScene("SkillTree");
    return earnings();
}

TEST(Progress, UnlocksAndASpentSkillPointOutliveARestart) {
    const engine::test::TemporaryFolder profile;
    std::vector<std::vector<int>> earned;
    {
        // The bot goes at the end of this block, before another game opens the same profile.
        Bot bot(briskly({.oneLaunch = true, .game = {.profile = profile.path()}}));
        int experience = 0;
        bot.afterFrame = [&experience] {
            doomHero();
            // Set anew with each call, this replaces whatever the fights have given. The reference
            // lets the test change the amount between runs.
            if (isFightOn()) RunData::playerInv->totalExpGained = experience;
        };
        // Enough for one of each kind of unlock.
        experience = 3000;
        EXPECT_EQ(bot.play(1, playerClass::warrior).ending, Ending::defeat);
        const int points = unspentSkillPoints();
        ASSERT_GT(points, 0);

        // The second run earns nothing, so the points found in the tree below can only be those of
        // the first.
        experience = 0;
        EXPECT_THAT(bot.play(2, playerClass::warrior).faults, IsEmpty());
        earned = earnings();
        EXPECT_EQ(std::accumulate(earned[0].begin(), earned[0].end(), 0), points);
    }

    EXPECT_EQ(earningsAfterLaunch(profile.path()), earned);
    const std::vector<std::vector<int>> atFirst = earningsAfterLaunch({});
    // Equality alone would also hold if nothing had been earned, so each kind must differ from a
    // start without this profile.
    for (std::size_t kind = 0; kind < earned.size(); ++kind) EXPECT_NE(earned[kind], atFirst[kind]) << kind;
}

} // namespace
} // namespace vell::bot
