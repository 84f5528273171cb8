/*
 * Opens the panel for one row of the reward list and grants what it promises. Each `give` method
 * starts with `open`, then fills its panel. Stats, fixed cards, recruits and ally levels take
 * effect at once, and a chosen card on selection, whereas gear and artifacts are only put on show
 * here and handed over by `resolveRewards` on closing.
 */
#include "run/map_reward_creator.h"

#include "combat/friendly_manager.h"
#include "engine/scene/prefab.h"
#include "run/choose_artifacts.h"
#include "run/findable_cards.h"
#include "run/gear_data.h"
#include "run/gear_generator.h"
#include "run/player_inventory.h"
#include "run/recruit_holder.h"
#include "run/top_bar.h"
#include "run/top_bar_unit_info_holder.h"
#include "services/localization.h"
#include "services/sound_manager.h"
#include "tiles/item.h"
#include "tiles/shop_spell_tile.h"
#include "tiles/skill_tile.h"
#include "worldmap/grid_click_detector.h"

namespace vell {
namespace {

/// From this level on an ally's skills stay as they are.
constexpr int kNoSkillUpgradeFromLevel = 4;

// Rows of the interface table.
constexpr int kTakeCardRow = 46;
constexpr int kAllyLevelRow = 86;

/// By `statType`.
constexpr std::string_view kAttributeGains[] = {"reward.plusStrength", "reward.plusAgility",
                                                "reward.plusIntelligence", "reward.plusWisdom"};

void giveOwnedCard(int skillID) {
    RunData::playerInv->createCardGiveToPlayer(skillID, false, false, false);
}

} // namespace

// Shows the close button for every kind of reward, so a panel that must hold it back has to hide
// it after this call. Earlier panels are not hidden here; that is left to `hidePanels`.
void MapRewardCreator::open(Ref<Object> btn, Ref<Object> panel, const Sound* sound) {
    RunData::playerInv->rewardListWindow->setActive(false);
    setMapWindowOpen(true);
    btn->setActive(false);
    rewardWindow->setActive(true);
    closeBtnCollectSingle->setActive(true);
    panel->setActive(true);
    RunData::soundManager->playSingleSfx(sound);
}

void MapRewardCreator::giveRandomStat(Ref<Object> btn) {
    open(btn, randomStatRwrd, genericWhoosh);
    // One index picks the tooltip, the text and the attribute, so all three must keep the order of
    // `statType`.
    const int drawn = rng().range(0, countOf(kAttributeGains));
    logInfo("rand stat is {}", drawn);
    for (int index = 0; index < countOf(statToolTips); ++index)
        statToolTips[index]->setActive(index == drawn);
    plusRandStat->text = uiText(kAttributeGains[drawn]);
    ++RunData::playerInv->hero()->levelUpPoints(static_cast<statType>(drawn));
    RunData::topBar->getUnitBars()->updateBars();
}

void MapRewardCreator::giveCard(Ref<Object> btn, int tileID) {
    open(btn, giveCardRwrd, genericWhoosh);
    const Ref<ShopSpellTile> face = giveCardRwrd->getInChildren<ShopSpellTile>();
    face->setTile(RunData::playerInv->skillTiles.at(tileID));
    // The card is a gift and is handed over right below, so there is nothing to press.
    face->priceBtn->setActive(false);
    giveOwnedCard(tileID);
}

void MapRewardCreator::giveChoiceOfCards(Ref<Object> btn) {
    open(btn, giveCardChoicesWindow, genericWhoosh);
    // Left true from an earlier choice, this would let `closeRewardWindow` pass before a card is
    // picked.
    choiceOfCardsChosen = false;
    skipCardsGetGold->setActive(true);
    // Until a card is chosen, the ways out are a card or the gold.
    closeBtnCollectSingle->setActive(false);

    std::vector<int> offered;
    for (const Ref<ShopSpellTile> face : choosableSpellTiles) {
        const std::optional<int> position = drawFindableCard(offered);
        // Also turns faces back on that `selectCard` hid last time. When a draw finds no card, its
        // face stays hidden, and the gold is still on offer.
        face->object()->setActive(position.has_value());
        if (!position) continue;
        offerCard(face, *position);
        offered.push_back(face->skillTile->ID);
    }
}

void MapRewardCreator::offerCard(Ref<ShopSpellTile> face, int position) {
    // Two lookups: the position leads to a skill ID in the unlocked list, and that ID to the card.
    SkillTile* card = RunData::playerInv->skillTiles[RunData::UnlockedFindableSkills[position]];
    logInfo("Card selection roll is: {} {} rand num is {}", card->ID, card->skillName, position);
    face->setTile(card);
    face->offer(translated(kTakeCardRow, langugeType::UI),
                [self = Ref(this), chosen = face->object(), id = card->ID] { self->selectCard(chosen, id); });
}

void MapRewardCreator::selectCard(Ref<Object> choosenSkillGO, int skillID) {
    // The chosen face stays visible and loses only its button, while the others vanish, so no
    // second card can be picked.
    for (const Ref<ShopSpellTile> face : choosableSpellTiles) {
        (face->object() == choosenSkillGO ? face->priceBtn : face->object())->setActive(false);
    }
    RunData::currentHeroSkillList.push_back(skillID);
    giveOwnedCard(skillID);
    choiceOfCardsChosen = true;
    RunData::soundManager->clickNormal();
    closeBtnCollectSingle->setActive(true);
    // Card and gold exclude each other, so the gold goes once a card is taken.
    skipCardsGetGold->setActive(false);
}

void MapRewardCreator::SkipCardsAndGetGold() {
    rewardWindow->setActive(false);
    RunData::soundManager->playSingleSfx(getGold);
    RunData::topBar->gainPlayerGold(kGoldForCards);
    // Must happen before `closeRewardWindow`, which refuses to close while this panel is active
    // and no card was chosen.
    giveCardChoicesWindow->setActive(false);
    closeRewardWindow();
}

void MapRewardCreator::giveGear(Ref<Object> btn, gearType typeToGen) {
    open(btn, giveGearRwrd, getGearSfx);
    // Setting `heldGear` is what makes `resolveRewards` hand the gear over later.
    heldGear = RunData::gearGen->generateShopGear(typeToGen);
    const Ref<Gear> gear = heldGear->get<Gear>();
    giveGearRwrd->getInChildren<GearData>()->hold(gear);
    // Locked while on show, so it can neither be dragged out nor swapped for another item.
    // `setGearToPlayer` unlocks it.
    gear->isMovable = false;
}

void MapRewardCreator::giveMonster(Ref<Object> btn, const Prefab* monster) {
    open(btn, enemyRecruitWindow, monsterJoinSfx);
    PlayerInventory& party = *RunData::playerInv;
    const Ref<Object> joiner = monster->instantiate(party.object());
    // A negative x scale mirrors the figure.
    joiner->setLocalScale({-1, 1, 1});

    const Ref<Player> unit = joiner->get<Player>();
    unit->isConvertedEnemy = true;
    // Allies draw bonus health from the hero's wisdom, the same total that `LevelUpCharacter`
    // passes on when wisdom changes.
    unit->setBonusHPFromPlayer(party.hero()->getUnitTotalStat(statType::wisdom));
    unit->setRefAndMakeNotPlayable();
    unit->setupPlayer();
    unit->setInitialStats(); // An enemy has no attributes, and would join without the health they give.
    unit->setInitialHpManaPlayer();

    enemyRecruitHolder->assignRecruit(joiner);
    party.setRecruitParent(joiner);
    // The developer switch lets a row outlast its fight.
    if (RunData::friendMngr) RunData::friendMngr->listOfFriendly.push_back(unit);
    RunData::topBar->getUnitBars()->updateBars();
}

void MapRewardCreator::giveArtifactLvUp(Ref<Object> btn) {
    // Only opens the choice; the chosen artifact joins the inventory in `resolveRewards`.
    open(btn, artifactRewardWindow, findArtifact);
    artifactChoice->getAllArtifacts();
}

void MapRewardCreator::giveEventArtifact(Ref<Object> btn, int eventArtifactIndex) {
    open(btn, artifactRewardWindow, findArtifact);
    logInfo("giving event artifact");
    artifactChoice->getEventArtifact(eventArtifactIndex);
}

void MapRewardCreator::giveNormalArtifact(Ref<Object> btn, int artifactIndex) {
    open(btn, artifactRewardWindow, findArtifact);
    logInfo("giving normal artifact");
    artifactChoice->getSingleArtifact(artifactIndex);
}

void MapRewardCreator::giveLvUp(Ref<Object> btn) {
    // Showing the window also enables the `LevelUpCharacter` inside it, which hands out its
    // points. The window then cannot close until they are spent.
    open(btn, LvUpWindow, getLevelUp);
}

void MapRewardCreator::giveAllyLvUp(Ref<Object> btn, Ref<Object> ally) {
    open(btn, AllyLvUpWindow, getLevelUp);
    Player& unit = *ally->get<Player>();
    AllyStatsLvUp->setActive(true);
    AllyLvUpTextLv->text = fmt::format("{} {}!", translated(kAllyLevelRow, langugeType::UI), unit.playerLv);

    // Only the skill upgrade is skipped here; the points and the healing below go to every ally.
    // The level is read, not raised: an ally at 3 can still upgrade, one at 4 cannot.
    if (unit.playerLv >= kNoSkillUpgradeFromLevel || unit.enemy) {
        logInfo("greater than lv 4 for ally or enemy");
    } else {
        logInfo("les than lv 4 of ally");
        upgradeFirstSkill(unit);
    }

    // Every attribute gets all 4 points, 16 in total, with no choice for the player.
    for (const statType stat :
         {statType::strength, statType::agility, statType::intelligence, statType::wisdom})
        unit.levelUpPoints(stat) += kAllyPointsPerLevel;
    // Comes after the new points and before the healing, which is capped at the maximum. With 100
    // health of 150, 100 + 65 is cut to 150.
    unit.updatePlayerHPValues();
    unit.playersHp = std::min(unit.playersHp + kAllyHealPerLevel, unit.playerHpMax);
    RunData::topBar->getUnitBars()->updateBars();
    allyLvUpHolder->assignRecruit(ally);
}

void MapRewardCreator::upgradeFirstSkill(const Player& ally) {
    // Upgrades one skill at most: empty entries and skills without a further upgrade are passed
    // over, and the first match ends the search. If none matches, the skill panel stays hidden.
    for (const Ref<Item> card : ally.enemySkills) {
        if (!card || !card->skill->skillUpgrade) continue;
        // Points the ally's card at the next skill and leaves the old skill's own data unchanged.
        card->skill = card->skill->skillUpgrade;

        AllySkillLvUp->setActive(true);
        const Ref<Item> shown = AllySkillLvUp->getInChildren<Item>();
        shown->skill = card->skill;
        shown->showPicture();
        return;
    }
}

} // namespace vell
