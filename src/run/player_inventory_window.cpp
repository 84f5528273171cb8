/*
 * Runs the inventory window: opening and closing it, the party's portraits, the stats of one
 * inspected member and the dialog for dismissing an ally. Party places are plain indices resolved
 * through member(), and callers check its result for null. Dismissal takes two steps, with
 * kickAlly storing the index in allyKickIndex and confirmKickAlly acting on it. After the party
 * changes, portraits, stats and unit bars are refreshed by hand.
 */
#include "combat/player.h"
#include "combat/unit.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "run/gear_data.h"
#include "run/gear_generator.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "run/top_bar_unit_info_holder.h"
#include "services/error_messages.h"
#include "services/localization.h"
#include "services/scene_names.h"
#include "services/sound_manager.h"
#include "tiles/item.h"
#include "worldmap/grid_click_detector.h"

namespace vell {
namespace {

std::string statLines(const Player& member) {
    using enum langugeType;
    std::string lines;
    // Puts the line break before an entry, and none before the first, so the text never ends in an
    // empty line.
    const auto add = [&lines](langugeType kind, int row, const auto& value) {
        lines += fmt::format("{}{}: {}", lines.empty() ? "" : "\n", translated(row, kind), value);
    };
    const auto percent = [](float value) { return fmt::format("{}%", value); };

    add(MISC, 18, member.playerLv);
    add(MISC, 22, fmt::format("{}/{}", member.playersHp, member.playerHpMax));
    add(MISC, 24, fmt::format("{}/{}", member.playersMana, member.playerManaMax));
    add(MISC, 25, percent(member.dmgResistance));
    add(MISC, 21, percent(member.stsResitChance));
    add(UI, 62, percent(member.evasionChance));
    add(MISC, 26, percent(member.critChance));
    add(UI, 10, member.getUnitTotalStat(statType::strength));
    add(UI, 11, member.getUnitTotalStat(statType::agility));
    add(UI, 12, member.getUnitTotalStat(statType::intelligence));
    add(UI, 13, member.getUnitTotalStat(statType::wisdom));
    return lines;
}

} // namespace

std::string PlayerInventory::nameOf(const Player& member) {
    return designerText(member.unit->unitName, member.unit->ID, langugeType::ENEMYNAME);
}

void PlayerInventory::enableInventoryWindow(bool on) {
    // Passing true works as a toggle: if the window is already open, show becomes false and the
    // call closes it. Passing false always closes.
    const bool show = on && !inventoryWindow->activeSelf();
    if (RunData::gridClick) {
        setMapWindowOpen(show);
        // Gear is unlocked on closing only where a map grid exists; elsewhere a lock set by
        // armButton outlasts the window.
        if (!show) unlockGear();
    }
    deactivateBtns();
    if (!show) RunData::soundManager->clickBack();

    closeKickDialog();
    closeInvWindowBtn->setActive(true);
    inventoryWindow->setActive(show);
    RunData::topBar->getUnitBars()->updateBars();
    RunData::PlayerInventoryOpen = show;
    updateAlliesIcons();
    updatePlayerStatsInInv(0);
}

void PlayerInventory::deactivateBtns() {
    for (const Ref<GearData> slot : RunData::gearGen->slots()) slot->priceBtn->setActive(false);
}

void PlayerInventory::unlockGear() {
    for (const Ref<GearData> slot : RunData::gearGen->slots()) {
        if (slot->GearInSlot) slot->GearInSlot->isMovable = true;
    }
}

void PlayerInventory::normalClickSFX() {
    RunData::soundManager->clickNormal();
}

void PlayerInventory::updateAlliesIcons() {
    for (int place = 0; place < countOf(partySprites); ++place) {
        const Ref<Player> player = member(place);
        const Sprite* picture = player ? RunData::topBar->portraitOf(*player) : nullSprite;
        // A member without a portrait leaves the previous picture in place.
        if (picture) partySprites[place]->sprite = picture;
    }
}

void PlayerInventory::updatePlayerStatsInInv(int playerIndex) {
    // Comes first because showSkillIcons only switches icons on. With nobody at the index, the
    // icons are gone but the previous title and stats stay.
    hideSkillIcons();
    const Ref<Player> player = member(playerIndex);
    if (!player) return;

    inspectedMember = player;
    playerStatsTitle->text = nameOf(*player);
    const Ref<Animator> animator = playerStats->sibling<Animator>();
    animator->play("PlayerStatsInventory");
    animator->setTrigger("animate");
    playerStats->text = statLines(*player);
    if (player->ally || player->enemy) showSkillIcons(*player);
}

void PlayerInventory::showSkillIcons(const Player& ally) {
    // A skill keeps its position, so skills at 0 and 2 leave a gap at 1. listOfSkillsInspect needs
    // an icon for every filled position, since at() throws beyond its end.
    for (int position = 0; position < countOf(ally.enemySkills); ++position) {
        const Ref<Item> skill = ally.enemySkills[position];
        if (!skill || !skill->skill) continue;
        Item& icon = *listOfSkillsInspect.at(position);
        icon.isMovable = false;
        icon.skill = skill->skill;
        icon.object()->setActive(true);
        icon.showPicture();
    }
}

void PlayerInventory::hideSkillIcons() {
    for (const Ref<Item> icon : listOfSkillsInspect) icon->object()->setActive(false);
}

// Only asks the question and remembers the place; the party stays as it is until confirmKickAlly.
// During a fight it shows an error instead.
void PlayerInventory::kickAlly(int allyNum) {
    if (scenes().isLoaded(scene::kFight)) {
        RunData::errorMessages->showErrorMsg(ErrorRow::CannotKickInCombat);
        return;
    }
    const Ref<Player> ally = member(allyNum);
    if (!ally) {
        RunData::errorMessages->showErrorMsg(ErrorRow::NoAllyHere);
        return;
    }
    kickAllyWindow->setActive(true);
    allyKickIndex = allyNum;
    // The question is looked up while the program runs, so fmt can't check it at compile time and
    // needs fmt::runtime. The text must be a valid format string for one argument, the name.
    kickAllyText->text = fmt::format(fmt::runtime(uiText("inventory.kickQuestion")), nameOf(*ally));
    RunData::soundManager->clickNormal();
}

void PlayerInventory::confirmKickAlly() {
    if (!member(allyKickIndex)) return;
    // The unit is copied to deadPlayerUnits before it is erased, and closeKickDialog follows both
    // because it resets allyKickIndex.
    deadPlayerUnits.push_back(playerUnits[allyKickIndex]);
    playerUnits.erase(playerUnits.begin() + allyKickIndex);
    closeKickDialog();
    RunData::soundManager->playSingleSfx(kickSfx);

    // Erasing moves later members down one place: after place 1 is dismissed, the member from
    // place 2 stands there. The portraits are therefore redrawn, and the inspected member is
    // cleared whoever it was.
    updateAlliesIcons();
    inspectedMember = nullptr;
    playerStats->text.clear();
    hideSkillIcons();
    RunData::topBar->getUnitBars()->updateBars();
}

void PlayerInventory::regjectKickAlly() {
    closeKickDialog();
    RunData::soundManager->clickBack();
}

void PlayerInventory::closeKickDialog() {
    kickAllyWindow->setActive(false);
    allyKickIndex = kNoIndex;
}

} // namespace vell
