/*
 * Checks the game's definitions against the rules that use them. Some tests count files and IDs,
 * some look for values that would break a rule in play, and some turn the question round and ask
 * whether each flag or enum member is used by a definition that can come into play. The helpers at
 * the top gather sets of definitions or compare them with an enum. Most of it only reads loaded
 * data; the last test plays a sweep to show that repeated cards come to an end.
 */
#include "combat/ability_on_cast.h"
#include "combat/enemy_groups.h"
#include "combat/enemy_manager.h"
#include "content/content_test.h"
#include "engine/core/enum_names.h"
#include "run/findable_cards.h"
#include "run/hero_tuning.h"
#include "run/skill_node.h"
#include "run/unlocks.h"
#include "scenes/fight/effect.h"
#include "services/run_data.h"
#include "services/tutorial_manager.h"
#include "support/fight.h"
#include "tiles/executable_skill_tile.h"
#include "tiles/queue.h"
#include "worldmap/map_shape.h"
#include "worldmap/random_event.h"
#include "worldmap/story_creator.h"

#include <fmt/ranges.h>

#include <numeric>
#include <set>

namespace vell::test {
namespace {

using Definitions = ContentTest;

// Sorts its own copy by the numbering member and compares each value with its position, so a gap
// or a double fails where it first shows: for 0, 1, 1, 3 that is position 2. The count is checked
// apart, as a list that merely ends early would still be in order.
template <class T, class Id>
void expectNumbered(std::string_view what, std::vector<T*> definitions, Id id, int count) {
    SCOPED_TRACE(what);
    EXPECT_EQ(countOf(definitions), count);
    std::ranges::sort(definitions, {}, id);
    for (int position = 0; position < countOf(definitions); ++position)
        ASSERT_EQ(definitions[position]->*id, position);
}

// Goes through the enum's names, so a member added later is asked for without a change here. Names
// that stand for no member pass, and `withoutRule` lists members that may stay unused.
template <class Enum>
void expectAllUsed(const std::set<Enum>& used, const std::set<Enum>& withoutRule = {}) {
    for (const std::string_view name : kEnumNames<Enum>) {
        const std::optional<Enum> member = enumFromName<Enum>(name);
        EXPECT_TRUE(!member || used.contains(*member) || withoutRule.contains(*member)) << name;
    }
}

/// Every skill that can come into play, which not every file need be.
std::set<const SkillTile*> skillsInPlay() {
    std::set<const SkillTile*> found;
    for (const std::string_view name : {folder::kCards, folder::kAllySkills, folder::kWeaponSkills}) {
        // Upgrades enter through their card. A skill without one adds a null, which is erased at
        // the end.
        for (const SkillTile* skill : getResources<SkillTile>(name))
            found.insert({skill, skill->skillUpgrade});
    }
    // Enemy skills count only when a unit has them, so one that no unit uses stays out of the set.
    for (const Unit* unit : getResources<Unit>("Units"))
        found.insert(unit->body.enemySkills.begin(), unit->body.enemySkills.end());
    found.erase(nullptr);
    return found;
}

// True for a card that can cause further plays, whether by its own flags or by a status it gives.
bool grantsPlays(const SkillTile& card) {
    return card.repeatTile || card.repeatRow || card.repeatCol || card.everything ||
           std::ranges::count(card.statusEffectsList, statusType::chanceTwicePlayCard,
                              &StatusEffect::status) > 0;
}

TEST_F(Definitions, EveryFileLoads) {
    // One sum over all kinds of definition, so a file that does not load, or lies in a folder
    // nobody asks for, leaves it short of the count on disk.
    const std::size_t loaded =
        skills().size() + statuses().size() + artifacts().size() +
        getResources<AbilityOnCastDefinition>("Abilities").size() +
        getResources<EffectLook>("Effects").size() + getResources<RandomEvent>("Events").size() +
        getResources<MapShape>("Maps").size() + getResources<SkillNode>(SkillNode::kFolder).size() +
        getResources<PlayerStory>("Stories").size() + getResources<Tutorials>("Tutorials").size() +
        getResources<Unit>("Units").size();

    std::size_t files = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(EngineSetup::defaultDataFolder() / "definitions")) {
        // Each of the tuning files is a kind of its own, which the scene that needs it reads.
        if (entry.is_regular_file() && entry.path().parent_path().filename() != "Tuning") ++files;
    }
    EXPECT_EQ(loaded, files);
}

TEST_F(Definitions, ComeInFullNumbersWithoutGaps) {
    for (const auto& [name, count] : {std::pair{folder::kCards, 60},
                                      {folder::kAllySkills, 12},
                                      {folder::kEnemySkills, 98},
                                      {folder::kWeaponSkills, 6}})
        expectNumbered(name, getResources<SkillTile>(name), &SkillTile::ID, count);
    for (const auto& [name, count] : {std::pair{Artifact::kFindableFolder, 30},
                                      {Artifact::kEventFolder, 4},
                                      {Artifact::kStartingFolder, 7}})
        expectNumbered(name, getResources<Artifact>(name), &Artifact::ID, count);
    // This number runs through all three artifact folders, 30 + 4 + 7 = 41, while their IDs start
    // again at 0 in each folder.
    expectNumbered("artifact rows", artifacts(), &Artifact::localizationID, 41);
    expectNumbered("statuses", statuses(), &StatusEffect::ID, 60);
    expectNumbered("units", getResources<Unit>("Units"), &Unit::ID, 43);
    expectNumbered("events", getResources<RandomEvent>("Events"), &RandomEvent::eventID, 9);
    expectNumbered("nodes", getResources<SkillNode>(SkillNode::kFolder), &SkillNode::nodeIndex, 24);

    EXPECT_EQ(getResources<StatusEffect>(folder::kWeaponBuffs).size(), 8u);
    EXPECT_EQ(getResources<MapShape>("Maps").size(), 5u);
    EXPECT_EQ(getResources<PlayerStory>("Stories").size(), 6u);
    for (const char* pictures : {"Equipment/Helm", "Equipment/Chest", "Equipment/Wpn"})
        EXPECT_EQ(getResources<Sprite>(pictures).size(), 10u) << pictures;
    std::set<allySkillType> allyClasses;
    for (const SkillTile* skill : getResources<SkillTile>(folder::kAllySkills))
        allyClasses.insert(skill->allyClassSkill);
    EXPECT_EQ(allyClasses, (std::set{allySkillType::any, allySkillType::warrior, allySkillType::mage}))
        << "recruits of either class have skills of their own, and some to share";
    EXPECT_EQ(HeroTuning::load().warriorStartDeck.size(), 5u);
    EXPECT_EQ(HeroTuning::load().mageStartDeck.size(), 5u);
}

TEST_F(Definitions, MapsKeepTheirFirstRowAndColumnUnderWater) {
    // The map seeks its first land from column 1 and row 1 on, so land before them would lie behind the
    // start.
    for (const MapShape* shape : getResources<MapShape>("Maps")) {
        for (int row = 0; row < MapShape::kRows; ++row) EXPECT_FALSE(shape->isLand(row, 0)) << "row " << row;
        for (int column = 0; column < MapShape::kColumns; ++column)
            EXPECT_FALSE(shape->isLand(0, column)) << "column " << column;
    }
}

TEST_F(Definitions, EveryTutorialHasPagesAndEachPageItsOwnText) {
    const Tutorials& all = *getResources<Tutorials>("Tutorials").at(0);
    // Page IDs run through all tutorials together. Sorted, they must equal 0, 1, 2 and so on; a
    // page used twice or a gap makes the two lists differ.
    std::vector<int> rows;
    for (const Tutorial* pages : {&all.showUsingTiles, &all.showCards, &all.showGears, &all.showCompass,
                                  &all.showModifierTiles, &all.showChangeEnemies, &all.showSwapTiles}) {
        EXPECT_FALSE(pages->empty());
        for (const TutorialStep& page : *pages) rows.push_back(page.stepID);
    }
    std::ranges::sort(rows);
    std::vector<int> eachOnce(rows.size());
    std::iota(eachOnce.begin(), eachOnce.end(), 0);
    EXPECT_EQ(rows, eachOnce);
}

TEST_F(Definitions, EveryCardAndAllySkillHasOneUpgradeWithItsID) {
    for (const SkillTile* skill : allIn<SkillTile>({folder::kCards, folder::kAllySkills})) {
        SCOPED_TRACE(skill->skillName);
        // The pointer is followed next, so a missing upgrade has to end the test here.
        ASSERT_TRUE(skill->skillUpgrade);
        EXPECT_EQ(skill->skillUpgrade->ID, skill->ID);
        EXPECT_FALSE(skill->skillUpgrade->skillUpgrade);
    }
}

TEST_F(Definitions, EnemiesStandAtTheirIDsAndCanAlwaysAct) {
    // No fight is started: the manager needs just its tuning to fill the list of templates.
    const Ref<EnemyManager> enemies = Object::create("Enemies")->add<EnemyManager>();
    enemies->loadTuning();
    ASSERT_EQ(enemies->enemyPrefab.size(), 33u);

    std::set<int> bosses;
    for (const std::string& path : resources().definitionPaths("Units")) {
        SCOPED_TRACE(path);
        const Unit& unit = *resources().load<Unit>(path);
        if (!unit.body.traits.enemy) continue;
        // Templates are looked up by index, so a unit whose ID falls inside the list must stand at
        // that index. Higher IDs have no entry to compare with.
        if (unit.ID < countOf(enemies->enemyPrefab)) {
            EXPECT_EQ(enemies->enemyPrefab[unit.ID], resources().prefab(path));
        }
        if (unit.body.traits.isBoss) bosses.insert(unit.ID);
        ASSERT_GE(unit.body.enemySkills.size(), 2u);
        EXPECT_LE(unit.body.enemySkills.size(), 4u);
        // The free first skill leaves an enemy something to do at zero mana, and a skill dearer
        // than its full mana could never be paid for.
        EXPECT_EQ(unit.body.enemySkills.front()->manaCost, 0);
        for (const SkillTile* skill : unit.body.enemySkills) EXPECT_LE(skill->manaCost, unit.manaMax);
    }
    EXPECT_EQ(bosses, (std::set{kindOf(enemyType::illusionist).templateIndex, enemyTemplate::kPhoenix}));
}

TEST_F(Definitions, CardsThatTheRulesNameAreWhatTheyExpect) {
    // Positions in this list serve as card IDs throughout the test.
    const std::vector<SkillTile*> cards = loadPlayerSkills();
    // Artifacts put these two straight into the grid.
    const SkillTile& sword = *cards.at(0);
    EXPECT_TRUE(sword.physical && sword.castOnEnemy && !sword.isModifier() && sword.manaCost == 0);
    EXPECT_TRUE(sword.statusEffectsList.empty() && sword.abilities.empty());
    EXPECT_TRUE(cards.at(10)->isModifier() && cards.at(10)->random);

    const SkillTile& curse = *cards.at(kCurseCard);
    EXPECT_EQ(curse.baseAtkDmg + curse.baseHealingAmt, 0) << "events give it as a burden";
    EXPECT_FALSE(curse.isModifier() || curse.castOnEnemy || curse.castOnEnemies || curse.castOnRandomEnemy);
    EXPECT_TRUE(curse.exhaustable);

    // Stored unlocks are cleared and written anew before loading, so the set holds the defaults
    // and nothing saved earlier.
    forgetUnlocks(UnlockList::DeckEditCards);
    storeDefaultUnlocks(UnlockList::DeckEditCards);
    loadUnlocks(UnlockList::DeckEditCards);
    const std::set<int> firstCards(RunData::UnlockedDeckEditSkills.begin(),
                                   RunData::UnlockedDeckEditSkills.end());
    EXPECT_FALSE(firstCards.contains(kCurseCard));
    for (const std::vector<int>& deck :
         {HeroTuning::load().warriorStartDeck, HeroTuning::load().mageStartDeck}) {
        SCOPED_TRACE(fmt::format("deck {}", fmt::join(deck, " ")));
        for (const int id : deck) EXPECT_TRUE(firstCards.contains(id)) << id;
        // The first fight shows what the grid is for: a card that changes another in the same deck.
        const auto changes = [](const SkillTile& modifier, const SkillTile& card) {
            // A modifier changes a card when one of its find flags meets the matching kind, such
            // as findPhysical and a physical card. A second modifier does not count as a card to
            // change.
            return !card.isModifier() &&
                   ((modifier.findPhysical && card.physical) || (modifier.findMagical && card.magical) ||
                    (modifier.findBuff && card.buff));
        };
        EXPECT_TRUE(std::ranges::any_of(deck, [&](int modifier) {
            return cards.at(modifier)->isModifier() && std::ranges::any_of(deck, [&](int card) {
                       return changes(*cards.at(modifier), *cards.at(card));
                   });
        }));
    }
}

TEST_F(Definitions, KeepClearOfTheRulesPitfalls) {
    for (const SkillTile* skill : skills()) {
        const bool onOwnSide =
            skill->castOnSelf || skill->castOnAllies || skill->castOnRandomAlly || skill->findLowestHp;
        // Without healing, a damage modifier has nothing to act on but damage, and that would fall
        // on the caster or an ally.
        EXPECT_FALSE(onOwnSide && skill->baseHealingAmt == 0 && skill->atkDmgModPct != 0)
            << skill->skillName << " hurts its own side";
    }
    for (const SkillTile* skill : getResources<SkillTile>(folder::kWeaponSkills)) {
        // A weapon's skill has no place in the grid, so traits that count rows or columns, or send
        // a card to a pile, would have nothing to work on.
        EXPECT_FALSE(skill->physical || skill->exhaustable || skill->discardAfterPlay ||
                     skill->instancesWithPosition || skill->strongerWithEarlyPosition ||
                     skill->strongerWithLaterPosition || skill->strongerWithLowerPosition ||
                     skill->dmgModWithPosition != 0)
            << skill->skillName << " is played from no cell";
    }
    // Ascension adds a tenth to an enemy's hit points, so that is reckoned in: 908 would still
    // pass with 998, 909 would not.
    EXPECT_LT(resources().load<Unit>("Units/phoenix_egg")->HpMax * 11 / 10, 999)
        << "it outlives its hatching";
    EXPECT_EQ(resources().load<Unit>("Units/illusion")->HpMax,
              resources().load<Unit>("Units/illusionist")->HpMax);
}

TEST_F(Definitions, UseEveryRuleOfSkills) {
    // Equal sizes mean that each loaded skill is reached from a card, an ally, a weapon or a unit.
    const std::set<const SkillTile*> inPlay = skillsInPlay();
    EXPECT_EQ(inPlay.size(), skills().size()) << "a skill belongs to nobody";

    using Flag = std::pair<const char*, bool SkillTraits::*>;
    // clang-format off
#define FLAG(name) Flag{#name, &SkillTraits::name}
    // The macro makes the printed name and the member pointer from one word, so the two cannot
    // differ. A flag passes as soon as one skill in play has it set.
    for (const auto& [name, flag] : {
        FLAG(physical), FLAG(magical), FLAG(pure), FLAG(projectile), FLAG(buff),
        FLAG(strongerWithEarlyPosition), FLAG(strongerWithLaterPosition), FLAG(strongerWithLowerPosition),
        FLAG(instancesWithPosition), FLAG(instancesWithTilesPlayed), FLAG(dmgMultiplerPerRnd),
        FLAG(dmgFromAmountOfStatus), FLAG(dmgFromTotalOfStatus),
        FLAG(castOnSelf), FLAG(castOnEnemy), FLAG(castOnRandomEnemy), FLAG(castOnEnemies), FLAG(castOnAllies),
        FLAG(castOnRandomAlly), FLAG(findLowestHp),
        FLAG(restoresMana), FLAG(stealsMana), FLAG(stealsGold), FLAG(splashes), FLAG(splits),
        FLAG(applyRandomStatus), FLAG(summonsCreature), FLAG(summonsIllusion),
        FLAG(tile), FLAG(next), FLAG(anyBelow), FLAG(random), FLAG(allBelow), FLAG(entireRow), FLAG(repeatRow),
        FLAG(repeatCol), FLAG(everything), FLAG(findPhysical), FLAG(findMagical), FLAG(findBuff),
        FLAG(exceptNext), FLAG(repeatTile), FLAG(upgradesTile), FLAG(consume), FLAG(cannotBeDuped),
        FLAG(exhaustable), FLAG(discardAfterPlay), FLAG(whenChosen), FLAG(addCopyToDiscard),
        FLAG(giveExtraChoice), FLAG(expandRow)})
        EXPECT_TRUE(std::ranges::any_of(inPlay, std::mem_fn(flag))) << name;
#undef FLAG
    // clang-format on

    std::set<Ability> abilities;
    for (const SkillTile* skill : inPlay) {
        for (const AbilityOnCastDefinition* ability : skill->abilities)
            abilities.insert(ability->thisAbility);
    }
    expectAllUsed(abilities);
}

TEST_F(Definitions, UseEveryRuleOfStatuses) {
    std::set<const StatusEffect*> given;
    const auto give = [&given](const auto& list) { given.insert(list.begin(), list.end()); };
    for (const SkillTile* skill : skillsInPlay()) give(skill->statusEffectsList);
    for (const Unit* unit : getResources<Unit>("Units")) give(unit->innateAbilities);
    for (const Artifact* artifact : artifacts()) give(artifact->statusGivenToPlayer);
    give(getResources<StatusEffect>(folder::kWeaponBuffs));
    // The loop runs over a copy, as the set grows meanwhile. It goes one step deep: a status
    // reached only here is not followed further.
    for (const StatusEffect* status : std::set(given)) give(status->createAdditionalStatus);

    std::set<statusType> types;
    std::set<innateStatusType> innateTypes;
    std::set<std::string> names;
    for (const StatusEffect* status : statuses()) {
        EXPECT_TRUE(given.contains(status)) << "nothing gives " << status->statusName;
        // Statuses stack by name, so two definitions with the same name would be counted together.
        EXPECT_TRUE(names.insert(status->statusName).second) << "two stack as " << status->statusName;
        types.insert(status->status);
        innateTypes.insert(status->innateStatus);
    }
    using enum statusType;
    // These five types may go without a status; the other members need one.
    expectAllUsed(types, {damageReturnPhys, damageReturnMag, manaBurn, addRawDamage, addStats});
    expectAllUsed(innateTypes);

    for (const auto& [name, flag] : {std::pair{"dmgEnemiesPerTurn", &StatusEffect::dmgEnemiesPerTurn},
                                     {"barrierRenews", &StatusEffect::barrierRenews},
                                     {"dmgAsPercentMaxHP", &StatusEffect::dmgAsPercentMaxHP},
                                     {"highestAttributeAsDmg", &StatusEffect::highestAttributeAsDmg},
                                     {"lowestAttributeAsDmg", &StatusEffect::lowestAttributeAsDmg}})
        EXPECT_TRUE(std::ranges::any_of(given, std::mem_fn(flag))) << name;
}

TEST_F(Definitions, UseEveryArtifactEffectAndKindOfEvent) {
    std::set<artifactType> effects;
    std::set<startingArtifactType> startingEffects;
    for (const Artifact* artifact : artifacts()) {
        effects.insert(artifact->_artifactType);
        startingEffects.insert(artifact->_startingArtifactType);
    }
    expectAllUsed(effects);
    expectAllUsed(startingEffects);

    std::set<eventType> kinds;
    for (const RandomEvent* event : getResources<RandomEvent>("Events")) kinds.insert(event->typeOfEvent);
    expectAllUsed(kinds);
}

TEST_F(Definitions, CardsThatGrantPlaysCannotFeedOneAnother) {
    // Two cards that grant plays could otherwise repeat each other over and over.
    for (const SkillTile* skill : skills())
        EXPECT_TRUE(!grantsPlays(*skill) || skill->cannotBeDuped) << skill->skillName;

    // The huge hit points keep the enemy standing through the sweep, which its death might cut
    // short.
    startFight(game(),
               {.attributes = 99, .deck = {loadPlayerSkills().front()}, .enemies = {makeEnemy(999'999)}});
    int cell = 0;
    for (const SkillTile* card : loadPlayerSkills()) {
        // The upgraded cards that grant plays lie in successive cells, with an ordinary card after
        // them for their repeats to act on.
        if (grantsPlays(*card)) Fight::put(card->skillUpgrade, cell++);
    }
    Fight::put(loadPlayerSkills().front(), cell++);
    int plays = 0;
    // The total is sampled after each frame and its peak kept, as it need not be at its highest
    // once the sweep is over. The callback refers to the local `plays`, so it is taken off again
    // after the sweep.
    game().afterFrame = [&plays] { plays = std::max(plays, RunData::queue->totTilesThisQueue); };
    Fight(game()).sweep();
    game().afterFrame = nullptr;

    // More plays than cards shows that repeats took place; fewer than half the limit shows that
    // the sweep ran out by itself instead of being stopped.
    EXPECT_GT(plays, cell);
    EXPECT_LT(plays, ExecutableSkillTile::kMostPlaysInSweep / 2);
}

} // namespace
} // namespace vell::test
