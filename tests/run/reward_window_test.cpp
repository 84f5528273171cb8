/*
 * Drives the reward window as a player would: a reward is given to the inventory, opened from the
 * list, and worked through named buttons until the window closes. The fixture's claim() opens
 * whichever reward was listed last, so a test that gives several must give the one it wants to
 * open last. Results are read back from the inventory, the hero and the shared RunData, which
 * carry over between the rounds of a looped test. The remaining tests look at how buttons are
 * drawn, what selling gear pays, and which prices and attributes a recruit card can offer.
 */
#include "run/artifact_holder.h"
#include "run/choose_artifacts.h"
#include "run/findable_cards.h"
#include "run/recruit_holder.h"
#include "run/reward_test.h"
#include "scenes/theme/card_face.h"
#include "scenes/theme/recruit_card.h"
#include "scenes/theme/widgets.h"
#include "services/tutorial_manager.h"
#include "support/fight.h"
#include "tiles/item.h"
#include "tiles/shop_spell_tile.h"
#include "tiles/tip.h"

#include <set>

namespace vell::test {
namespace {

using ::testing::ElementsAre;

class RewardWindowTest : public RewardTest {
protected:
    /// Opens the reward that was listed last.
    void claim() {
        // The list is switched on first so that its button can be clicked by name, whether or not
        // the list was showing.
        inventory().rewardListWindow->setActive(true);
        // A reward must have been given before this, because back() on an empty list is undefined.
        click(inventory().rewardBtns.back()->name);
        game().step(2);
    }

    static bool isOpen() { return window().rewardWindow->activeSelf(); }

    // Lists the ids of the visible choices only, in tile order. Tiles hidden for lack of a card,
    // or after another was chosen, are left out.
    static std::vector<int> offeredCards() {
        std::vector<int> ids;
        for (const Ref<ShopSpellTile> face : window().choosableSpellTiles) {
            if (face->object()->isShown()) ids.push_back(face->skillTile->ID);
        }
        return ids;
    }
};

// Repeats in the unlocked list must not give repeats in the offer. In the first case 4 is listed
// three times and the curse twice, and what is left is 4, 7 and 9 once each.
TEST_F(RewardWindowTest, AChoiceHoldsDifferentCardsAndNeverTheCurse) {
    const struct {
        std::vector<int> unlocked;
        std::vector<int> offered;
    } cases[] = {
        {{kCurseCard, 4, kCurseCard, 4, 4, 7, 9}, {4, 7, 9}},
        {{4, kCurseCard}, {4}},
        {{}, {}},
    };
    for (const auto& [unlocked, offered] : cases) {
        // Set before the reward is given and opened, so it is in place whichever of the two steps
        // draws the cards.
        RunData::UnlockedFindableSkills = unlocked;
        inventory().giveChoiceCardsBtn();
        claim();
        EXPECT_THAT(offeredCards(), ::testing::UnorderedElementsAreArray(offered));
        click("SkipCards");
        EXPECT_FALSE(isOpen());
    }
    // Skipping adds nothing to the deck in any of the rounds, including the one that offered no
    // card.
    EXPECT_TRUE(inventory().playerCards.empty());
}

// The preference is set to 0 once, before the loop. The second round therefore runs with whatever
// the first left behind, and the tutorial must stay away.
TEST_F(RewardWindowTest, TheChosenCardJoinsTheDeckAndOnlyTheFirstBringsTheTutorial) {
    preferences().setInt(pref::kFirstTimeCard, 0);
    const Ref<Object> tutorial = RunData::tutorialManager->tutorialWindow;
    for (const bool isFirst : {true, false}) {
        inventory().giveChoiceCardsBtn();
        claim();
        // Closing before a choice is refused: the window stays and a message says why.
        window().closeRewardWindow();
        EXPECT_TRUE(isOpen() && toastSays(ErrorRow::ChooseACard));

        const Ref<Object> panel = window().giveCardChoicesWindow;
        // While the choice is open the panel is wider than three card faces side by side, which
        // gives the later check of its closed-in width something to differ from.
        EXPECT_GT(panel->size().x, 3 * kCardFaceSize.x);
        const Ref<ShopSpellTile> face = window().choosableSpellTiles[1];
        game().click(face->priceBtn);
        // The click hides the other tiles, so the list of visible ids shrinks to the chosen one.
        EXPECT_THAT(offeredCards(), ElementsAre(face->skillTile->ID));
        // The panel closes in around the card that is left.
        game().step();
        EXPECT_EQ(panel->size().x, window().giveCardRwrd->size().x);
        EXPECT_FALSE(Game::isShown("SkipCards"));
        // The card has to arrive in two places, the inventory's card objects and the hero's list
        // of ids. Checking one would not show that the other was kept in step.
        EXPECT_EQ(inventory().playerCards.back()->skill, face->skillTile);
        EXPECT_EQ(RunData::currentHeroSkillList.back(), face->skillTile->ID);

        click("CloseReward");
        EXPECT_EQ(tutorial->activeSelf(), isFirst);
        // Hidden by hand, so that in the second round an active window could only mean that the
        // tutorial was brought up again.
        tutorial->setActive(false);
    }
    EXPECT_EQ(inventory().playerCards.size(), 2u);
}

TEST_F(RewardWindowTest, ALevelUpMustBeSpentAndItsArtifactChosen) {
    inventory().giveArtifactRewardBtn();
    inventory().giveLvUpBtn();
    // Opens the level up, since it was given after the artifact reward.
    claim();
    // Each round first tries to leave with points unspent and is refused, then spends one. After
    // three rounds none is left, and the close that follows the loop goes through.
    for (int point = 0; point < 3; ++point) {
        click("CloseReward");
        ASSERT_TRUE(isOpen() && toastSays(ErrorRow::UseAllStatPoints));
        click("RaiseAgility");
    }
    click("CloseReward");
    EXPECT_EQ(hero()._agiLvUpStat, 3);

    // The artifact reward is still waiting in the list and is opened by its own button name.
    click("artifactReward");
    click("CloseReward");
    ASSERT_TRUE(isOpen() && toastSays(ErrorRow::ChooseAnArtifact));
    click("ArtifactChoice2");
    click("CloseReward");
    // Choices are numbered from zero, so ArtifactChoice2 is entry 2 of choiceOfArtifacts. The
    // comparison is with the very artifact held there.
    EXPECT_THAT(inventory().getArtifactList(),
                ElementsAre(window().artifactChoice->choiceOfArtifacts[2]->heldArtifact));
    EXPECT_EQ(topBar().artifactParent->childCount(), 1);
}

/// How a button's face is drawn: how much of what lies behind shows through, its frame, and the colour of
/// its writing or, on a face without any, of its last emblem.
struct Look {
    // Product of the alphas of the canvas groups on the button and on its face. It stays 1 when
    // neither has a group.
    float opacity = 1;
    const Sprite* frame = nullptr;
    Color ink;
};

// The button must exist, and its face must hold at least one image. The first image gives the
// frame; the ink is the text's colour if there is a text, otherwise the last image's.
Look lookOf(std::string_view button) {
    const Ref<Object> object = Object::find(button);
    const Ref<Object> face = theme::buttonFace(object->get<Button>());
    Look look;
    for (const Ref<Object> layer : {object, face}) {
        if (const Ref<CanvasGroup> group = layer->get<CanvasGroup>()) look.opacity *= group->alpha;
    }
    const std::vector<Ref<Image>> images = face->getAllInChildren<Image>();
    look.frame = images.front()->sprite;
    const Ref<Text> text = face->getInChildren<Text>();
    look.ink = text ? text->color : images.back()->color;
    return look;
}

TEST_F(RewardWindowTest, AButtonThatCannotBeUsedKeepsAnOpaqueFaceWithAPlainFrameAndMutedInk) {
    inventory().rewardListWindow->setActive(true);
    game().step(2);
    // Taken while no reward waits. The same button is measured again once a level up is listed, so
    // any difference comes from that.
    const Look ready = lookOf("CollectAll");
    inventory().giveLvUpBtn();
    game().step(2);
    const Look waiting = lookOf("CollectAll");
    claim();
    // A step that would change nothing still takes the click, and looks as if it could not.
    const Look refused = lookOf("LowerAgility");
    const Look usable = lookOf("RaiseAgility");
    // Spending all three points turns the same button from usable to disabled, so its look can be
    // compared before and after.
    for (int point = 0; point < 3; ++point) click("RaiseAgility");
    game().step(2);
    const Look spent = lookOf("RaiseAgility");

    // Two faces at half opacity would multiply to 0.25, so exactly 1 means that neither the button
    // nor its face is faded.
    for (const Look& disabled : {waiting, refused, spent}) EXPECT_EQ(disabled.opacity, 1);
    EXPECT_NE(waiting.frame, ready.frame);
    EXPECT_NE(waiting.ink, ready.ink);
    EXPECT_NE(refused.frame, usable.frame);
    EXPECT_NE(refused.ink, usable.ink);
    EXPECT_EQ(spent.frame, refused.frame);
    EXPECT_EQ(spent.ink, refused.ink);
}

// With no artifact to pick, the rule that one must be chosen would trap the player in the window,
// so here the close has to go through.
TEST_F(RewardWindowTest, AnEmptyChoiceOfArtifactsCanBeLeft) {
    RunData::UnlockedFindableArtifacts.clear();
    inventory().giveArtifactRewardBtn();
    claim();
    click("CloseReward");
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(inventory().getArtifactList().empty());
}

TEST_F(RewardWindowTest, GearIsLockedUntilTheWindowHandsItOver) {
    inventory().giveGear();
    claim();
    // Fetched while the window still holds the gear, because heldGear is empty after the close.
    const Ref<Gear> gear = window().heldGear->get<Gear>();
    EXPECT_FALSE(gear->isMovable);
    click("CloseReward");

    EXPECT_TRUE(gear->isMovable);
    EXPECT_LT(indexOf(RunData::gearGen->parentInventoryObjs, gear->object()->parent()), 3);
    EXPECT_EQ(gear->object()->localScale(), Vec3{1});
    EXPECT_FALSE(window().heldGear);
}

// The plain skill comes first and has no upgrade, so the first upgradable one is at index 1. Index
// 2 holds the same basic tile and must stay as it is, which shows that only one copy is replaced.
TEST_F(RewardWindowTest, OnlyARecruitBelowLevelFourUpgradesItsFirstUpgradableSkill) {
    SkillTile* plain = makeSkill({});
    SkillTile* basic = makeSkill({});
    basic->skillUpgrade = makeSkill({});
    const struct {
        bool isMonster;
        int level;
        bool upgrades;
    } cases[] = {{false, 3, true}, {false, 4, false}, {true, 2, false}};
    for (const auto& [isMonster, level, upgrades] : cases) {
        const Ref<Player> ally = isMonster ? join(makeEnemy(10)) : joinAlly();
        for (SkillTile* skill : {plain, basic, basic}) ally->addSkill(skill);
        ally->playerLv = level;
        // Starting at 1 keeps the health gain clear of the maximum, so it shows in full: 1 + 65 =
        // 66.
        ally->playersHp = 1;
        inventory().giveAllyLvUpBtn(ally->object());
        claim();

        EXPECT_EQ(ally->enemySkills[1]->skill, upgrades ? basic->skillUpgrade : basic);
        EXPECT_EQ(ally->enemySkills[2]->skill, basic);
        EXPECT_EQ(Game::isShown("UpgradedSkill"), upgrades);
        // The attribute and health gains are expected in all three cases, also where no skill is
        // upgraded.
        EXPECT_EQ(ally->getLowestAttribueValue(), 5 + 4);
        EXPECT_EQ(ally->playersHp, 1 + 65);
        click("CloseReward");
    }
}

// The price is odd on purpose of the rounding: 251 / 2 is 125 in whole numbers.
TEST_F(RewardWindowTest, SellingPaysHalfThePriceRoundedDown) {
    const Ref<Gear> sold = giveGear(gearType::Weapon);
    const Ref<Gear> kept = giveGear(gearType::Chest);
    sold->gearPrice = 251;
    inventory().enableInventoryWindow(true);
    inventory().activateSellGearButtons();
    // A second call must leave the sale buttons working, as the sale below still has to go
    // through.
    inventory().activateSellGearButtons();
    // The button belongs to the slot, not to the gear, so it is fetched before the sale, while the
    // gear can still lead to its slot.
    const Ref<Object> button = sold->originalParent->get<GearData>()->priceBtn;
    game().step();
    game().click(button);
    game().step();

    EXPECT_EQ(topBar().playerGold, TopBar::kStartingGold + 125);
    // The reference to the sold gear reads as empty once the gear is gone.
    EXPECT_FALSE(sold || button->activeSelf());
    EXPECT_FALSE(kept->isMovable);
}

TEST_F(RewardWindowTest, RecruitOffersStayWithinTheirRanges) {
    const Ref<RecruitHolder> card = addRecruitCard(theme::canvas("Shop", theme::order::kEncounter), "Offer");
    card->assignRecruit(resources().prefab("Units/recruit")->instantiate());
    const Ref<Player> recruit = card->heldUnit();
    // The value is taken by reference and read again after every offer. ElementsAre then demands
    // both that nothing falls outside the range and that each value in it turned up within 60
    // offers.
    const auto roll = [&](playerClass kind, const int& value) {
        std::set<int> seen;
        for (int offer = 0; offer < 60; ++offer) {
            card->generateStats(kind);
            seen.insert(value);
        }
        return seen;
    };
    EXPECT_THAT(roll(playerClass::warrior, card->price), ElementsAre(150, 200, 250));
    EXPECT_THAT(roll(playerClass::warrior, recruit->current_str), ElementsAre(4, 5, 6));
    EXPECT_THAT(roll(playerClass::warrior, recruit->current_int), ElementsAre(2, 3, 4));
    EXPECT_THAT(roll(playerClass::wizard, recruit->current_int), ElementsAre(4, 5, 6));
    giveArtifact(artifactType::dcrShopPrice10);
    // A tenth comes off each price: 150 becomes 135, 200 becomes 180 and 250 becomes 225.
    EXPECT_THAT(roll(playerClass::wizard, card->price), ElementsAre(135, 180, 225));
    // Health follows from the last offer rolled. Strength 5 with a wisdom modifier of 1, for
    // instance, gives 50 + 5 = 55.
    EXPECT_EQ(recruit->playerHpMax, recruit->current_str * 10 + 5 * recruit->wisdomMod);

    game().step();
    game().hover(card);
    EXPECT_EQ(RunData::tip->unitHolder, recruit);
}

} // namespace
} // namespace vell::test
