/*
 * Checks what a card's face shows: title, text, label, damage, price and the panel that opens on
 * hover. The tests on the fixture set fields of its tiles and then call setTile, which has to come
 * after the change for the face to show it. Expected wording is mostly taken from the translation
 * tables, while numbers, colours and prices are spelled out.
 */
#include "combat/player.h"
#include "engine/ui/image.h"
#include "run/artifact.h"
#include "scenes/theme/card_face.h"
#include "scenes/theme/widgets.h"
#include "support/run_test.h"
#include "tiles/card_texts.h"
#include "tiles/skill_tile.h"

#include <gmock/gmock.h>

#include <set>

namespace vell::test {
namespace {

using ::testing::HasSubstr;

// A keyword is coloured even inside a longer word, as in Burning, while the lower-case poison
// stays plain. A marker given an empty text vanishes and leaves its two spaces, but one given no
// text at all, here CCC, stays as it is.
TEST(CardTexts, KeywordsAreColouredEverywhereAndMarkersFilledInOrder) {
    EXPECT_EQ(withKeywordColours("Burning Burn, no poison"),
              "<color=#FF5800>Burn</color>ing <color=#FF5800>Burn</color>, no poison");
    EXPECT_EQ(withMarkers("AAA AAA BBB CCC DDD", {.aaa = numberText(0.5f), .bbb = "", .ddd = numberText(25)}),
              "0.5 0.5  CCC 25");
    EXPECT_EQ(numberText(14.9f), "14.9");
}

class CardFace : public RunTest {
protected:
    // The card gets an upgrade and the upgrade gets none, which is how the face tells a first form
    // from a last one.
    void SetUp() override {
        RunTest::SetUp();
        face = addCardFace(theme::canvas("Faces", theme::order::kTooltip), "Face");
        card.skillUpgrade = &upgrade;
    }

    // Texts of the panel's visible rows, in row order. Hidden rows are skipped, since they may
    // still hold text.
    std::vector<std::string> rowsShown() const {
        std::vector<std::string> texts;
        for (const TipRow& row : face->subDebuffs.rows) {
            if (row.object->isShown()) texts.push_back(row.text->text);
        }
        return texts;
    }

    SkillTile card;
    SkillTile upgrade;
    Ref<ShopSpellTile> face;
};

// Both tiles share ID 2, so the differing title and text come from the form alone: the tile
// without a further upgrade gets the coloured title ending in II and the text from CARDUPG.
TEST_F(CardFace, TheLastFormHasItsOwnTitleAndText) {
    card.ID = upgrade.ID = 2;
    const std::string title = translated(2, langugeType::CARDTITLE);
    face->setTile(&card);
    EXPECT_EQ(face->skillName->text, title);
    EXPECT_EQ(face->skillDescription->text,
              "<color=#eeeeee>" + translated(2, langugeType::CARD) + "</color>");

    face->setTile(&upgrade);
    EXPECT_EQ(face->skillName->text, "<color=#FFE300>" + title + " II</color>");
    EXPECT_THAT(face->skillDescription->text, HasSubstr(translated(2, langugeType::CARDUPG)));

    // An ally's skill takes its text from a table of its own, with the damage of 77 written into
    // it. The separate damage number and the physical icon therefore stay away, although physical
    // is set.
    upgrade.isAllySkill = upgrade.physical = true;
    upgrade.ID = 0;
    upgrade.baseAtkDmg = 77;
    face->setTile(&upgrade);
    EXPECT_EQ(face->skillDescription->text, withMarkers(translated(0, langugeType::ALLYATKUPG), {"77"}));
    EXPECT_EQ(face->dmg->text, "");
    EXPECT_FALSE(face->physicalAtkIcon->activeSelf());
}

// The hero's 30 is added to physical damage and his 50 to magical, so an attack of 7 gives 37 or
// 57, and pure damage stays at 7. A card that is both physical and magical is labelled Physical
// but shows 7 + 50 = 57. Without an attack value or without a kind there is no number and no icon.
TEST_F(CardFace, TheFirstKindGivesTheLabelAndTheLastTheDamage) {
    const Ref<Player> hero = RunData::playerInv->hero();
    hero->setPlayerBaseStats(30, 1, 50, 1);
    struct Case {
        bool physical, magical, pure;
        int healing, attack;
        const char* label;
        std::optional<int> damage;
        bool icon;
    };
    for (const Case& each : {Case{true, false, false, 0, 7, "#FF3139>Physical", 37, true},
                             Case{true, true, false, 0, 7, "#FF3139>Physical", 57, true},
                             Case{false, true, true, 0, 7, "#3198FF>Magical", 7, true},
                             Case{false, true, false, 9, 0, "#3198FF>Magical", {}, false},
                             Case{false, false, false, 0, 7, "#E431FF>Modifier", {}, false}}) {
        card.physical = each.physical;
        card.magical = each.magical;
        card.pure = each.pure;
        card.baseHealingAmt = each.healing;
        card.baseAtkDmg = each.attack;
        face->setTile(&card);
        EXPECT_THAT(face->cardType->text, HasSubstr(each.label));
        EXPECT_EQ(face->dmg->text, each.damage ? colouredBold("#FFFFFF", std::to_string(*each.damage)) : "");
        EXPECT_EQ(face->physicalAtkIcon->activeSelf() || face->magicalAtkIcon->activeSelf(), each.icon);
    }
}

TEST_F(CardFace, PricesRiseWithTheWorldAndFallWithTheDiscount) {
    // The price is drawn anew by setTile, so a hundred draws gather the set of possible prices. An
    // exact match needs each of the four to turn up at least once.
    const auto prices = [this] {
        std::set<int> seen;
        for (int i = 0; i < 100; ++i) {
            face->setTile(&card);
            seen.insert(face->price);
        }
        return seen;
    };
    EXPECT_EQ(prices(), (std::set{100, 150, 200, 250}));

    // World 2 lifts the range to 200 to 350, and the artifact then takes a tenth off: 200 becomes
    // 180 and 350 becomes 315.
    giveArtifact(artifactType::dcrShopPrice10);
    RunData::currentWorld = 2;
    EXPECT_EQ(prices(), (std::set{180, 225, 270, 315}));
}

// Both lists count their rows from the top, and the given statuses win. They fill the first two
// rows, so statuses 2 and 3 are not shown, while status 4, third in its own list, gets the third
// row. The rule about discarding follows in the fourth.
TEST_F(CardFace, TheSubPanelSharesItsRowsBetweenBothListsAndEndsWithTheAfterPlayRule) {
    std::array<StatusEffect, 5> statuses;
    for (int id = 0; id < countOf(statuses); ++id) statuses[id].ID = id;
    card.statusEffectGiven = {&statuses[0], &statuses[1]};
    card.statusEffectsList = {&statuses[2], &statuses[3], &statuses[4]};
    card.exhaustable = card.discardAfterPlay = true;
    face->setTile(&card);
    EXPECT_THAT(face->otherInfo->text, HasSubstr("Discard After Play"));

    game().hover(face);
    const auto titled = [](int id) { return HasSubstr(translated(id, langugeType::STATUSTITLE) + " Buff:"); };
    EXPECT_THAT(rowsShown(),
                ::testing::ElementsAre(titled(0), titled(1), titled(4), HasSubstr("Discard After Play:")));

    game().moveTo({5, 5});
    EXPECT_FALSE(face->subTip->activeSelf());

    // The panel has left the face's family by now, and must still go with it.
    game().hover(face);
    face->object()->destroy();
    game().step(2);
    EXPECT_FALSE(Game::isShown("CardDetails"));
}

// Hovering after the erase matters: the sub panel must stay closed as well, not just the parts
// that setTile had switched on.
TEST_F(CardFace, ABlankFaceKeepsNothingOfItsCard) {
    card.physical = card.exhaustable = true;
    card.manaCost = 3;
    face->setTile(&card);
    face->eraseTile();
    game().hover(face);
    for (const Ref<Object> part : {face->manaCostIcon, face->physicalAtkIcon, face->priceBtn, face->subTip})
        EXPECT_FALSE(part->activeSelf()) << part->name;
    EXPECT_FALSE(Game::shows("Physical"));
}

} // namespace
} // namespace vell::test
