/*
 * Brings up the tooltip for the cards, weapons, statuses and units of the game, in English and in
 * Chinese, and checks the texts that are then on the screen. The fixture loads the tooltip's scene
 * in the language of the parameter. Each test walks through a folder, passes one definition to
 * `Activate` and leaves the checks common to all texts to `expectReadable`.
 */
#include "combat/player.h"
#include "engine/core/enum_names.h"
#include "engine/text/markup.h"
#include "engine/ui/canvas.h"
#include "run/gear.h"
#include "support/game_test.h"
#include "tiles/collections.h"
#include "tiles/shop_spell_tile.h"
#include "tiles/skill_tile.h"
#include "tiles/tip.h"

namespace vell::test {
namespace {

/// Shows each definition as the player meets it, and reads what is on the screen.
class ShownTexts : public GameTest, public ::testing::WithParamInterface<languageSetting> {
protected:
    void SetUp() override {
        relaunch({.language = GetParam()}).load("ToolTip");
        game().moveTo({300, 300});
        tip = RunData::tip;
    }

    // A frame has to pass before the texts of the new tooltip can be measured.
    void expectReadable(std::string_view subject) {
        game().step();
        for (const Ref<Text> text : Game::shownTexts()) {
            SCOPED_TRACE(fmt::format("{}: {}", subject, text->text));
            // A placeholder that was not filled in would be left in the text as one of these.
            for (const char* leftover : {"???", "AAA", "BBB", "CCC", "DDD"})
                EXPECT_EQ(text->text.find(leftover), std::string::npos);
            EXPECT_FALSE(text->overflows());
            EXPECT_GE(localToScreen(text->object(), text->object()->rect().min()).y, 0);
            if (GetParam() == languageSetting::chinese) {
                EXPECT_FALSE(hasEnglish(text->text));
            }
        }
    }

    /// An upgrade's numeral is no English.
    static bool hasEnglish(std::string_view markup) {
        // Parsing first keeps the letters of tags out of the search. Capitals pass, so a numeral
        // such as II is allowed.
        return std::ranges::any_of(parseMarkup(markup).characters,
                                   [](char32_t c) { return c >= 'a' && c <= 'z'; });
    }

    Ref<Tip> tip;
};

TEST_P(ShownTexts, OfEveryCardAndUnitSkill) {
    const std::vector<SkillTile*> skills = getResources<SkillTile>("SkillTiles");
    ASSERT_FALSE(skills.empty());
    for (SkillTile* skill : skills) {
        // The one argument that is not null picks what the tooltip shows.
        tip->Activate(skill, nullptr, nullptr, nullptr);
        expectReadable(skill->skillName);
        // An upgrade or an enemy's skill needs any name at all, other skills one of more than
        // three characters.
        EXPECT_GT(tip->toolTipForSkill->skillName->characterCount(),
                  skill->skillUpgrade || skill->isEnemySkill ? 0 : 3);
        EXPECT_GT(tip->toolTipForSkill->skillDescription->characterCount(), 0) << skill->skillName;
    }
}

TEST_P(ShownTexts, OfEveryWeaponSkillAndBuff) {
    const Ref<Gear> weapon = Object::create("Weapon")->add<Gear>();
    weapon->setEnabled(false);
    weapon->_gearType = gearType::Weapon;
    for (SkillTile* skill : getResources<SkillTile>("StatusEffects/WpnSkills")) {
        weapon->equipmentTiles = {skill};
        tip->Activate(nullptr, weapon, nullptr, nullptr);
        expectReadable(skill->skillName);
        EXPECT_GT(tip->skills.rows[0].text->characterCount(), 0) << skill->skillName;
    }
    // The last skill stays on the weapon from the loop above, so each buff is shown together with
    // it.
    for (StatusEffect* buff : getResources<StatusEffect>("StatusEffects/WpnBuff")) {
        weapon->equipmentBuffs = {buff};
        tip->Activate(nullptr, weapon, nullptr, nullptr);
        expectReadable(buff->statusName);
    }
}

TEST_P(ShownTexts, OfEveryStatusAndUnit) {
    for (const char* folder : {"StatusEffects/Buffs", "StatusEffects/Debuffs", "StatusEffects/Innate"}) {
        for (const StatusEffect* status : getResources<StatusEffect>(folder)) {
            tip->Activate(nullptr, nullptr, status, nullptr);
            expectReadable(status->statusName);
        }
    }
    for (const std::string& path : resources().definitionPaths("Units")) {
        const UnitTraits& traits = resources().load<Unit>(path)->body.traits;
        // A unit that is neither enemy nor ally gets no tooltip check.
        if (!traits.enemy && !traits.ally) continue;
        const Ref<Object> unit = resources().prefab(path)->instantiate();
        tip->Activate(nullptr, nullptr, nullptr, unit->get<Player>());
        expectReadable(path);
        // Removed at once, so that its own texts are gone before the next unit is read.
        unit->destroyNow();
    }
}

INSTANTIATE_TEST_SUITE_P(Content, ShownTexts,
                         ::testing::Values(languageSetting::english, languageSetting::chinese),
                         [](const auto& test) { return std::string(enumName(test.param)); });

} // namespace
} // namespace vell::test
