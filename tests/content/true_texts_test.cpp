/// Tuning must not make a text lie: it states the numbers of its definition, and no others.

#include "combat/ability_on_cast.h"
#include "combat/unit.h"
#include "content/content_test.h"
#include "engine/core/enum_names.h"
#include "engine/text/markup.h"
#include "services/run_data.h"
#include "tiles/card_texts.h"
#include "tiles/fill.h"

#include <array>
#include <set>

namespace vell::test {
namespace {

using Numbers = std::set<int>;
using enum langugeType;

/// A status of this duration lasts the whole fight.
constexpr int kWholeFight = 99;

// Collects the runs of digits, without sign and without repeats: "Deal 12 damage twice" gives 2
// and 12. A decimal point splits a number, so "1.5" gives 1 and 5.
Numbers numbersIn(std::string_view text) {
    const std::u32string plain = parseMarkup(text).characters;
    Numbers numbers;
    int number = 0;
    // The added space ends a number that stands at the very end of the text, which would otherwise
    // not be stored.
    for (const char32_t character : plain + U' ') {
        if (character >= U'0' && character <= U'9') {
            number = number * 10 + static_cast<int>(character - U'0');
        } else if (number > 0) {
            // A zero in a text is not recorded, which matches require, where zero demands nothing.
            numbers.insert(std::exchange(number, 0));
        }
    }
    // A text may spell out a doubling, and the rules still ask for a 2.
    for (const char32_t* two : {U"twice", U"Twice", U"两次"}) {
        if (plain.find(two) != std::u32string::npos) numbers.insert(2);
    }
    return numbers;
}

/// The numbers that a text has to state, and those that it may.
struct Facts {
    // Each of these has to appear in the text. As a set, it asks for a number once even when two
    // facts share it.
    Numbers required;
    // These may appear without being demanded.
    Numbers allowed;

    // Zero means that the definition lacks the effect. The sign is dropped because texts state a
    // reduction of -20 as 20.
    void require(float number) {
        if (number != 0) required.insert(roundToInt(std::abs(number)));
    }
    // A share of 0.25 is stated as 25; rounding absorbs the error of the float.
    void requirePercent(float share) { require(100 * share); }
    void allow(const Numbers& numbers) { allowed.insert(numbers.begin(), numbers.end()); }

    // Checks both directions: a required number that is absent fails, and so does a stated number
    // that no fact accounts for.
    void expectIn(const std::string& text) const {
        const Numbers stated = numbersIn(text);
        for (const int number : required)
            EXPECT_TRUE(stated.contains(number)) << number << " is not in: " << text;
        for (const int number : stated)
            EXPECT_TRUE(required.contains(number) || allowed.contains(number))
                << number << " is wrong in: " << text;
    }
};

/// What is fixed in the rules, and so in no definition.
Numbers numbersOf(Ability ability) {
    // Kept by hand, so a change to one of these rules must be repeated here. Callers only allow
    // these numbers, so a text that omits them still passes.
    switch (ability) {
    case Ability::ChainLightning: return {3};
    case Ability::ChainLightningUpg: return {4};
    case Ability::BouncingFlask: return {6};
    case Ability::BouncingFlaskUpg: return {12};
    case Ability::DblDebuff: return {71};
    case Ability::DarkPrism: return {26};
    case Ability::DarkPrismUpg: return {41};
    case Ability::ConfusePlayer: return {1, 2};
    case Ability::AbilityLock:
    case Ability::RandAllyAtk: return {2};
    default: return {};
    }
}

Numbers numbersOf(innateStatusType innate) {
    switch (innate) {
    case innateStatusType::missingHpAsPctDmg: return {1};
    case innateStatusType::explodeOnDeath: return {50};
    case innateStatusType::comboBreaker: return {5};
    default: return {};
    }
}

Facts factsOf(const StatusEffect& status) {
    Facts facts;
    for (const int amount : {status.healPerTurn, status.barrierBlockAmt}) facts.require(amount);
    for (const float amount : {status.pctStatus, status.dmgBuffAmt}) facts.require(amount);
    // When the damage comes from an attribute, dmgPerTurn is not what the text has to state.
    if (!status.highestAttributeAsDmg && !status.lowestAttributeAsDmg) facts.require(status.dmgPerTurn);
    // A chance of 100 is certain and need not be mentioned; one of 30 must be.
    if (status.pctChanceToOccur < 100) facts.require(status.pctChanceToOccur);
    if (status.duration < kWholeFight) facts.require(status.duration);
    if (status.statusFromWpn) facts.require(status.statusFromWpn->duration);
    facts.allow(numbersOf(status.innateStatus));
    if (status.status == statusType::cursed) facts.allow({1});
    // What a further status requires is merely allowed in this text, which may just name it. The
    // recursion ends only if statuses do not create each other in a circle.
    for (const StatusEffect* further : status.createAdditionalStatus) facts.allow(factsOf(*further).required);
    return facts;
}

void addDamage(Facts& facts, const SkillTile& skill, bool isCard) {
    const bool attacks = skill.castOnEnemy || skill.castOnEnemies || skill.castOnRandomEnemy;
    // The face of a physical or magical card shows its base damage, and its text the share of that.
    const bool faceShowsBase = isCard && (skill.physical || skill.magical);
    if (attacks && !faceShowsBase) facts.require(skill.baseAtkDmg);
    // A card whose face shows the base must state its share even at 100 percent; elsewhere a
    // factor of 1 goes unsaid.
    if (faceShowsBase || skill.atkDmgModPct != 1) facts.requirePercent(skill.atkDmgModPct);
    // The step is a share of the already scaled damage: a factor of 1.5 with a step of 0.2 must
    // read 30, not 20.
    for (const float step : {skill.dmgModWithPosition, skill.dmgModWithTilesPlayed})
        facts.requirePercent(skill.atkDmgModPct * step);
}

Facts factsOf(const SkillTile& skill, bool isCard) {
    Facts facts;
    addDamage(facts, skill, isCard);
    for (const float share : {skill.addDmgModPct, skill.splashPct, skill.manaCostReducPct})
        facts.requirePercent(share);
    for (const int amount :
         {skill.baseHealingAmt, skill.dmgPerStatus, skill.amtOfStatus, skill.givesAmtDmgPerKill})
        facts.require(amount);
    // A single hit or copy is passed on as zero, which require ignores.
    for (const int times : {skill.numAttackTimes, skill.amtCopies}) facts.require(times > 1 ? times : 0);

    if (skill.isModifier()) facts.require(skill.addStatusTime);
    for (const StatusEffect* status : skill.statusEffectsList) {
        // The text states the sum: a duration of 2 lengthened by 1 must read 3, while the bare 2
        // is only allowed. Without an extension the duration is neither required nor allowed here.
        if (skill.addStatusTime > 0) facts.require(status->duration + skill.addStatusTime);
        facts.allow({status->barrierBlockAmt, skill.addStatusTime > 0 ? status->duration : 0});
    }
    // A castChance of 29 succeeds on 30 of the 100 rolls, so the text must say 30.
    for (const AbilityOnCastDefinition* ability : skill.abilities) {
        // A roll of 0 to 99 that is at most the chance succeeds.
        if (ability->castChance < 100) facts.require(ability->castChance + 1);
        facts.allow(numbersOf(ability->thisAbility));
    }
    // The limits come from the tuning itself, so changing the grid makes texts with the old
    // numbers fail.
    const GridSettings& grid = *resources().load<GridSettings>("Tuning/grid");
    if (skill.expandRow) facts.require(grid._maxColumns);
    if (skill.giveExtraChoice) facts.require(grid._maxChoices);
    if (skill.giveExtraChoice) facts.allow({1});
    if (skill.repeatTile) facts.allow({2});
    if (skill.summonsIllusion) facts.allow({70, 4});
    return facts;
}

/// How a language names the kinds of damage and the reach of an attack.
struct Wording {
    // The order is physical, magical, pure; expectKindAndReach uses the position as the kind.
    std::array<std::string_view, 3> kinds;
    std::array<std::string_view, 2> everyone;
    std::array<std::string_view, 2> random;
};

const Wording& wordingOf(languageSetting language) {
    // The search is case-sensitive, so a phrase that opens a sentence with a capital is not found.
    static const Wording english{{"physical damage", "magical damage", "pure damage"},
                                 {"every enemy", "every foe"},
                                 {"random enemy", "random foe"}};
    static const Wording chinese{
        {"物理伤害", "魔法伤害", "纯粹伤害"}, {"所有敌人", "敌方全体"}, {"随机敌人", "敌方随机单位"}};
    return language == languageSetting::chinese ? chinese : english;
}

// One phrase out of the list is enough. The text is searched with its markup, so a tag inside a
// phrase would hide it.
bool mentions(std::string_view text, const auto& phrases) {
    return std::ranges::any_of(phrases,
                               [text](std::string_view phrase) { return text.find(phrase) != text.npos; });
}

/// An attack's text names the kind of damage that it deals, and no other, and whom it strikes.
void expectKindAndReach(const std::string& text, const SkillTile& skill, languageSetting language) {
    if (!skill.castOnEnemy && !skill.castOnEnemies && !skill.castOnRandomEnemy) return;
    // Pure outranks physical, and physical outranks magical, when several flags are set. With none
    // set there is no kind to name, and the reach goes unchecked too.
    const int kind = skill.pure ? 2 : skill.physical ? 0 : skill.magical ? 1 : -1;
    if (kind < 0) return;
    const Wording& wording = wordingOf(language);
    for (int other = 0; other < countOf(wording.kinds); ++other) {
        EXPECT_EQ(mentions(text, std::array{wording.kinds[other]}), other == kind)
            << "damage as \"" << wording.kinds[other] << "\" in: " << text;
    }
    // A skill that splits counts as striking everyone, even if it is cast on a single enemy.
    EXPECT_EQ(mentions(text, wording.everyone), skill.castOnEnemies || skill.splits)
        << "whether it hits everyone, in: " << text;
    EXPECT_EQ(mentions(text, wording.random), skill.castOnRandomEnemy)
        << "whether it picks its target, in: " << text;
}

// Finds the unit by comparing prefab addresses, then takes its translated name. The fallback is a
// phrase for the failure message, not a name that a text would hold.
std::string nameOf(const Prefab* creature) {
    for (const std::string& path : resources().definitionPaths("Units")) {
        if (resources().prefab(path) == creature)
            return translated(resources().load<Unit>(path)->ID, ENEMYNAME);
    }
    return "a unit of no template";
}

// The language given here must be the running one, because the names of statuses and creatures are
// looked up in the latter.
void expectTrue(const std::string& text, const SkillTile& skill, languageSetting language,
                bool isCard = false) {
    SCOPED_TRACE(skill.skillName);
    factsOf(skill, isCard).expectIn(text);
    expectKindAndReach(text, skill, language);
    for (const auto& list : {skill.statusEffectsList, skill.statusEffectGiven}) {
        for (const StatusEffect* status : list)
            EXPECT_NE(text.find(translated(status->ID, STATUSTITLE)), std::string::npos)
                << status->statusName;
    }
    // An illusion is named after its caster, and the text says "a double".
    for (const Prefab* creature : skill.summonsCreature ? skill.summons : std::vector<const Prefab*>{})
        EXPECT_NE(text.find(nameOf(creature)), std::string::npos)
            << nameOf(creature) << " is not in: " << text;
}

class TrueTexts : public ContentTest, public ::testing::WithParamInterface<languageSetting> {
protected:
    // Relaunching in the tested language matters because translated is given no language;
    // otherwise both runs would read the same texts.
    void SetUp() override { relaunch({.language = GetParam()}); }
};

TEST_P(TrueTexts, OfSkills) {
    const languageSetting language = GetParam();
    for (const SkillTile* card : loadPlayerSkills()) {
        expectTrue(translated(card->ID, CARD), *card, language, /*isCard=*/true);
        // The upgraded text lies in the row of the base card, but its numbers come from
        // skillUpgrade, which each player card must therefore have.
        expectTrue(translated(card->ID, CARDUPG), *card->skillUpgrade, language, /*isCard=*/true);
    }
    // These have no card face, so their texts must state the base damage themselves.
    for (const SkillTile* skill :
         allIn<SkillTile>({folder::kAllySkills, "SkillTiles/AllyUpgrades", folder::kEnemySkills}))
        expectTrue(unitSkillTexts(*skill, skill->isEnemySkill).description, *skill, language);
    // The healing amount fills the marker, and factsOf requires that same number if it is not
    // zero. A text without the marker or the number fails.
    for (const SkillTile* skill : getResources<SkillTile>(folder::kWeaponSkills))
        expectTrue(
            withMarkers(translated(skill->ID, WPNSKILLDESC), {.ddd = std::to_string(skill->baseHealingAmt)}),
            *skill, language);
}

TEST_P(TrueTexts, OfStatuses) {
    for (const StatusEffect* status : statuses()) {
        // The change is made on a copy, so the shared definition stays as it is. The summary then
        // shows the duration of the weapon's status, which factsOf requires of the original.
        StatusEffect shown = *status;
        if (shown.statusFromWpn) shown.duration = shown.statusFromWpn->duration;
        factsOf(*status).expectIn(statusSummary(shown));
    }
    // The tooltip and the status bar fill these two markers with different numbers.
    for (const char* folder : {"StatusEffects/Buffs", "StatusEffects/Debuffs", "StatusEffects/Innate"}) {
        for (const StatusEffect* status : getResources<StatusEffect>(folder)) {
            // This is the raw cell, before any marker is filled; in a finished summary the markers
            // could no longer be found.
            const std::string text = translated(status->ID, STATUS);
            EXPECT_EQ(text.find("CCC"), std::string::npos) << text;
            EXPECT_EQ(text.find("DDD"), std::string::npos) << text;
        }
    }
}

TEST_P(TrueTexts, OfArtifacts) {
    for (const Artifact* artifact : artifacts()) {
        // Most of an artifact's numbers are fixed in the rules; its translation must still agree on them.
        Facts facts;
        for (const StatusEffect* status : artifact->statusGivenToPlayer) {
            facts.required.merge(factsOf(*status).required);
            facts.allow(factsOf(*status).allowed);
        }
        // Without a status to derive facts from, the numbers in the definition's own description
        // become the required ones: if it says 3, the translation must say 3 and nothing else.
        if (artifact->statusGivenToPlayer.empty()) facts.required = numbersIn(artifact->description);
        facts.expectIn(translated(artifact->localizationID, ARTIFACTDESC));
    }
}

// Runs each test once per language and ends its name with the language, so a failure shows which
// translation is wrong.
INSTANTIATE_TEST_SUITE_P(Content, TrueTexts,
                         ::testing::Values(languageSetting::english, languageSetting::chinese),
                         [](const auto& test) { return std::string(enumName(test.param)); });

} // namespace
} // namespace vell::test
