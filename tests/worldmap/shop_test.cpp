/*
 * Enters the three kinds of shop from the map and trades in them through their buttons, checking
 * gold, party, deck and messages after each deal. A visit opens the shop for a cell and remembers
 * its leave button, which leave then needs. Some tests call the controller directly to repeat a
 * purchase whose offer is already gone. Refs kept from before a reroll or a change of cell test
 * false once their object is destroyed, which is how the tests see old wares go.
 */
#include "engine/core/enum_names.h"
#include "engine/text/text.h"
#include "run/findable_cards.h"
#include "run/recruit_holder.h"
#include "services/error_messages.h"
#include "tiles/card_view.h"
#include "tiles/item.h"
#include "tiles/shop_spell_tile.h"
#include "worldmap/cell_tag.h"
#include "worldmap/encounter_test.h"
#include "worldmap/shop_controller.h"

#include <gmock/gmock.h>

namespace vell {
namespace {

using test::Game;
using test::Map;
using enum ShopType;

class ShopTest : public test::EncounterTest {
protected:
    static ShopController& shop() { return *Object::find("Shop Canvas")->get<ShopController>(); }

    void visit(ShopType type, int cell = 1) {
        // Indexed by the value of ShopType, so the order here must follow that enum; at() throws
        // for a type beyond the three.
        constexpr std::array kTags{cellTag::kArmory, cellTag::kMagicShop, cellTag::kRecruit};
        leaveButton_ = fmt::format("Leave{}", enumName(type));
        enter(kTags.at(static_cast<int>(type)), cell, leaveButton_);
    }

    void leave() {
        game().click(leaveButton_);
        Map(game()).waitUntilReady();
    }

    /// Whether a tutorial was open.
    bool closeTutorial() {
        const bool wasOpen = Game::isShown("TutorialNext");
        while (Game::isShown("TutorialNext")) game().click("TutorialNext");
        return wasOpen;
    }

    static void expectToast(ErrorRow row) {
        // Takes the message and blanks it in one go, so a later check cannot pass on an old
        // message.
        EXPECT_EQ(std::exchange(RunData::errorMessages->errorMessageText->text, ""),
                  translated(static_cast<int>(row), langugeType::ERROR));
    }

    static Ref<Player> joinMonster() { return join(resources().load<Unit>("Units/gremlin")); }

    // Moves a unit from the party to the fallen without touching its health; a test that needs it
    // at zero sets that itself.
    static Ref<Object> dismiss(Ref<Player> ally) {
        std::erase(inventory().playerUnits, ally->object());
        return inventory().deadPlayerUnits.emplace_back(ally->object());
    }

private:
    std::string leaveButton_;
};

TEST_F(ShopTest, EveryShopReadsWellAndGivesTheMapBack) {
    for (const languageSetting language : {languageSetting::english, languageSetting::chinese}) {
        beginOnMap(language);
        int cell = 0;
        for (const ShopType type : {MagicShop, Armory, RecruitmentHouse}) {
            // Gives the shops cells 1, 2 and 3, so none is a return to an earlier one.
            visit(type, ++cell);
            expectTextsFit();
            leave();
        }
    }
}

TEST_F(ShopTest, WaresStayForAReturnAndChangeForANewCell) {
    visit(Armory, 1);
    const Ref<Gear> first = shop().shopGeneratedGear[0]->GearInSlot;
    leave();
    visit(Armory, 1);
    // The very same object, not just an equal one: wares outlive leaving the shop until another
    // cell is visited.
    EXPECT_EQ(shop().shopGeneratedGear[0]->GearInSlot, first);
    leave();
    visit(Armory, 2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(shop().shopGeneratedGear[0]->GearInSlot);
}

TEST_F(ShopTest, GearIsSoldOnceAndOnlyForItsPrice) {
    visit(Armory);
    const Ref<GearData> slot = shop().shopGeneratedGear[0];
    const Ref<Gear> helmet = slot->GearInSlot;
    EXPECT_FALSE(helmet->isMovable);

    setGold(slot->price - 1);
    game().click("ShopGear0Price");
    expectToast(ErrorRow::NeedMoreGold);
    EXPECT_EQ(slot->GearInSlot, helmet);

    // Enough for two, so the second purchase from the emptied slot could be paid for and must
    // still take nothing. At a price of 40, 80 becomes 40 and stays there.
    setGold(2 * slot->price);
    game().click("ShopGear0Price");
    EXPECT_TRUE(closeTutorial());
    EXPECT_EQ(gearSlot(0).GearInSlot, helmet);
    EXPECT_TRUE(helmet->isMovable);
    shop().buyGearButton(slot);
    EXPECT_EQ(gold(), slot->price);

    game().click("SellGear");
    game().click(gearSlot(0).priceBtn);
    EXPECT_FALSE(gearSlot(0).GearInSlot);
    EXPECT_GT(gold(), slot->price);
    game().click("CloseInventory");
    leave();
}

TEST_F(ShopTest, EachRerollOfTheArmoryCostsMore) {
    visit(Armory);
    const Ref<Gear> first = shop().shopGeneratedGear[0]->GearInSlot;
    // Exactly the first two rerolls, 50 and 75. The price grows by 25 each time, so the third asks
    // 100 and finds no gold.
    setGold(50 + 75);
    game().click("RerollGear");
    game().click("RerollGear");
    EXPECT_FALSE(first);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(shop().reRollPriceText->text, "100");

    const Ref<Gear> kept = shop().shopGeneratedGear[0]->GearInSlot;
    game().click("RerollGear");
    expectToast(ErrorRow::NeedMoreGold);
    // A refused reroll keeps both the wares and the price.
    EXPECT_TRUE(kept);
    EXPECT_EQ(shop().gearRerollPrice, 100);
}

TEST_F(ShopTest, CardsOnOfferAreDistinctAndNeverTheCurseHoweverFewAreUnlocked) {
    visit(MagicShop);
    // Four entries, but only 4 and 9 are left once the curse and the double are taken out. Faces
    // without a card stay empty, hence the check in the loop.
    RunData::UnlockedFindableSkills = {kCurseCard, 4, 4, 9};
    game().click("RerollCards");
    std::vector<int> offered;
    for (const Ref<ShopSpellTile> face : shop().shopGeneratedTiles) {
        if (face->skillTile) offered.push_back(face->skillTile->ID);
    }
    EXPECT_THAT(offered, testing::UnorderedElementsAre(4, 9));
    // The last face has no card here, and buying it must cost nothing.
    shop().buySpellTileButton(shop().shopGeneratedTiles.back());
    EXPECT_EQ(gold(), TopBar::kStartingGold);
}

TEST_F(ShopTest, BoughtCardsJoinTheDeckAndTheTutorialShowsOnce) {
    visit(MagicShop);
    for (const int index : {0, 1}) {
        const Ref<ShopSpellTile> face = shop().shopGeneratedTiles[index];
        const SkillTile* skill = face->skillTile;
        // Gives exactly the price, so zero gold afterwards proves that the full amount was taken.
        setGold(face->price);
        game().click(face->priceBtn);
        EXPECT_EQ(closeTutorial(), index == 0);
        EXPECT_EQ(gold(), 0);
        EXPECT_FALSE(face->skillTile);
        // Cards are added at the end, so the first purchase is at 0 and the second at 1, in the
        // deck and in the saved list alike.
        EXPECT_EQ(inventory().playerCards.at(index)->skill, skill);
        EXPECT_EQ(RunData::currentHeroSkillList.at(index), skill->ID);
    }
}

TEST_F(ShopTest, TheCardViewerOpensForEachService) {
    inventory().createCardGiveToPlayer(0, false, false, false);
    visit(MagicShop);
    using enum CardView::Mode;
    for (const auto& [button, mode, price] :
         {std::tuple{"BurnCards", Burn, 100}, {"UpgradeCards", Upgrade, 200}, {"ViewCards", View, 0}}) {
        game().click(button);
        waitFor("CloseCards");
        EXPECT_EQ(RunData::cardView->mode(), mode);
        // Viewing has no price, so priceAsked is not consulted in that mode.
        EXPECT_EQ(mode == View ? 0 : RunData::cardView->priceAsked(), price);
        game().click("CloseCards");
    }
    leave();
}

TEST_F(ShopTest, RecruitsKnowOnlySkillsOfTheirClassAndThoseNotHiredGo) {
    visit(RecruitmentHouse);
    // Recruits are drawn at random, so one roll would prove little.
    for (int roll = 0; roll < 40; ++roll) {
        const Ref<Player> recruit = shop().shopGeneratedRecruits[0]->heldUnit();
        const bool isWarrior = recruit->_playerClass == playerClass::warrior;
        ASSERT_EQ(recruit->enemySkills.size(), 1u);
        EXPECT_THAT(
            recruit->enemySkills[0]->skill->allyClassSkill,
            testing::AnyOf(allySkillType::any, isWarrior ? allySkillType::warrior : allySkillType::mage));
        shop().generateShopRecruit();
        // The replaced recruit is gone after the next step, not necessarily at once.
        game().step();
        EXPECT_FALSE(recruit);
    }
}

TEST_F(ShopTest, HiringIsRefusedForEachOfItsReasons) {
    visit(RecruitmentHouse);
    const auto expectRefusal = [this] {
        // Gold and party are compared together, so a refusal may change neither.
        const auto before = std::pair{gold(), inventory().playerUnits};
        game().click("BuyShopRecruit0");
        EXPECT_EQ(std::pair(gold(), inventory().playerUnits), before);
    };
    setGold(0);
    expectRefusal();
    expectToast(ErrorRow::NeedMoreGold);

    // From here on gold is plentiful, and each reason is removed before the next is set up, so a
    // refusal has a single cause.
    setGold(1000);
    giveArtifact(artifactType::plus5Attribs);
    expectRefusal();
    expectToast(ErrorRow::ArtifactBlocksThis);

    inventory().getArtifactList().clear();
    const Ref<Player> ally = joinAlly();
    expectRefusal();
    expectToast(ErrorRow::AlreadyHaveRecruit);

    dismiss(ally);
    // The hero has place 0, so filling the places from 1 up leaves no room.
    for (int place = 1; place < PlayerInventory::kMaxPartySize; ++place) joinMonster();
    expectRefusal();
}

TEST_F(ShopTest, TheFallenArePricedByKindAndWorldAndNeedAPlaceInTheParty) {
    const Ref<Object> recruit = dismiss(joinAlly());
    const Ref<Object> monster = dismiss(joinMonster());
    RunData::currentWorld = 2;
    visit(RecruitmentHouse);
    const RecruitHolder& card = *shop().currentResUnit;
    EXPECT_EQ(card.price, 600);
    // With two fallen the list wraps round: the recruit at 600, the monster at 450, then the
    // recruit again. Going back from there returns to the monster.
    game().click("NextFallen");
    EXPECT_EQ(card.price, 450);
    game().click("NextFallen");
    EXPECT_EQ(card.heldRecruit, recruit);
    game().click("PreviousFallen");

    setGold(449);
    game().click("BuyResurrection");
    expectToast(ErrorRow::NeedMoreGold);
    setGold(1100);
    joinMonster();
    joinMonster();
    game().click("BuyResurrection");
    // A second call straight after the first must not charge again: 1100 less 450 leaves 650.
    shop().rezUnit();
    EXPECT_EQ(inventory().playerUnits.back(), monster);
    EXPECT_EQ(gold(), 650);

    game().click("PreviousFallen");
    // The 650 would cover the recruit's 600, so it is the full party that stops this one.
    game().click("BuyResurrection");
    EXPECT_THAT(inventory().deadPlayerUnits, testing::ElementsAre(recruit));
    EXPECT_EQ(gold(), 650);
}

TEST_F(ShopTest, ARecruitOutlivesTheShopAndFightsEvenAfterAResurrection) {
    visit(RecruitmentHouse);
    const Ref<RecruitHolder> offer = shop().shopGeneratedRecruits[0];
    const Ref<Player> recruit = offer->heldUnit();
    // Leaves 200 after hiring, which is just what the resurrection below costs.
    setGold(offer->price + 200);
    game().click("BuyShopRecruit0");
    EXPECT_EQ(inventory().member(1), recruit);
    RunData::errorMessages->errorMessageText->text.clear();
    // The holder is empty by now, so this must neither charge nor complain.
    shop().buyShopRecruit(offer);
    EXPECT_EQ(gold(), 200);
    EXPECT_EQ(RunData::errorMessages->errorMessageText->text, "") << "an empty holder is no refusal";

    dismiss(recruit);
    recruit->playersHp = 0;
    // Rerolling destroys the recruits still on offer; a hired one, even a fallen one, has to
    // survive it.
    shop().generateShopRecruit();
    game().step();
    game().click("NextFallen");
    game().click("BuyResurrection");
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(recruit->playersHp, recruit->playerHpMax);
    leave();

    preferences().setInt(pref::kFirstTimePlaying, 1);
    enter(cellTag::kEnemy, 2, "Attack");
    EXPECT_FALSE(scenes().isLoaded("ShopScene"));
    // Fatal, because the lines below use the recruit, which would be gone if it had been destroyed
    // with the shop's scene.
    ASSERT_TRUE(recruit);
    EXPECT_TRUE(contains(test::Fight::hero()->livingSide(), recruit));
    EXPECT_TRUE(recruit->playerManequin->isShown());
}

} // namespace
} // namespace vell
