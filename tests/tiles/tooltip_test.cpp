/*
 * Checks what the tooltip says, where its panels stand and when it disappears. Tests fill the one
 * shared tip either directly, through Activate or onlyTxtTooltip, or by hovering an object that
 * carries a ShowToolTip. Text is compared with the tip's data or with the texts on screen, while
 * positions are compared as screen rectangles after a frame has passed. The content tests use bare
 * tiles, gear and effects made on the spot, so each expected line can be traced to a value set in
 * the test.
 */
#include "combat/player.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/platform/display.h"
#include "run/gear.h"
#include "scenes/theme/widgets.h"
#include "support/game_test.h"
#include "tiles/shop_spell_tile.h"
#include "tiles/show_tool_tip.h"
#include "tiles/skill_tile.h"
#include "tiles/tip.h"
#include "worldmap/grid_click_detector.h"

#include <gmock/gmock.h>

namespace vell::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class Tooltip : public GameTest {
protected:
    void SetUp() override {
        game().load("ToolTip");
        tip = RunData::tip;
        gear = Object::create("Gear")->add<Gear>();
        gear->setEnabled(false);
        poison.isDebuff = true;
        // The two effects need different IDs, since their names, Poison and Burn, are looked up by
        // ID.
        burn.ID = 1;
    }

    void showGear() { tip->Activate(nullptr, gear, nullptr, nullptr); }

    // Two opposite corners are enough to span the area as long as the object is not rotated.
    static Rect onScreen(Ref<Object> object) {
        return Rect::between(localToScreen(object, object->rect().min()),
                             localToScreen(object, object->rect().max()));
    }

    /// The panels that are shown lie on the screen, apart, and off the pointer by `room` pixels.
    static void expectWellPlaced(int panelCount, float room) {
        // The list starts with a square around the pointer, so the first panel is already checked
        // against it. Every panel that passes joins the list, and in this way each pair is
        // compared once.
        std::vector<Rect> taken{Rect::between(input().pointer() - room, input().pointer() + room)};
        for (const char* name : {"TooltipPanel", "TooltipDetails", "CardTooltip", "CardDetails"}) {
            if (!Game::isShown(name)) continue;
            const Rect area = onScreen(Object::find(name));
            const Rect screen = Rect::between({}, screenSize());
            EXPECT_TRUE(screen.contains(area.min()) && screen.contains(area.max())) << name;
            for (const Rect& other : taken) EXPECT_FALSE(area.overlaps(other)) << name;
            taken.push_back(area);
        }
        // The pointer's own square is in the list and must be taken off the count.
        EXPECT_EQ(countOf(taken) - 1, panelCount);
    }

    Ref<Tip> tip;
    Ref<Gear> gear;
    StatusEffect poison;
    StatusEffect burn;
};

// The weapon has a health bonus of 30 that its text must leave out, while the chest shows it
// directly below the rarity. The damage range runs from damage to damage plus randomRange, here 4
// + 2.5 = 6.5.
TEST_F(Tooltip, GearListsTheBonusesThatItsKindCanHave) {
    gear->_gearType = gearType::Weapon;
    gear->_gearRarity = gearRarity::rare;
    gear->damage = 4;
    gear->randomRange = 2.5f;
    gear->critChance = 5;
    gear->hpBonus = 30;
    gear->wisBonus = 2;
    showGear();
    EXPECT_EQ(tip->data, "<color=#0078FF><b>Rare</b></color>\n"
                         "<color=#FFFFFF><b>4-6.5 Damage</b></color>\n"
                         "<color=#FFFFFF><b> + 5% Critical Chance</b></color>\n"
                         "<color=#FFFFFF><b> + 2 Wisdom</b></color>\n");

    gear->_gearType = gearType::Chest;
    // The value 9 is outside the enum's names; the tooltip must still come up, with a blank in
    // place of the name.
    gear->_gearRarity = static_cast<gearRarity>(9);
    showGear();
    EXPECT_THAT(tip->data, StartsWith("<color=#0078FF><b> </b></color>\n<color=#FFFFFF><b> + 30 Health"));
}

// Only the first skill's effect gets a row here: Poison is shown and Burn is not. The plain text
// afterwards must be the only text left, which fails if a row of the earlier tooltip stays on.
TEST_F(Tooltip, WeaponSkillsShareTheSubRowsAndLeaveNothingToTheNextTooltip) {
    SkillTile first;
    SkillTile second;
    first.statusEffectsList = {&poison};
    second.statusEffectsList = {&burn};
    gear->equipmentTiles = {&first, &second};
    showGear();
    EXPECT_EQ(tip->subData, "Includes debuffs/buffs:");
    EXPECT_TRUE(Game::shows("Poison Debuff:"));
    EXPECT_FALSE(Game::shows("Burn Buff:"));

    tip->onlyTxtTooltip("Plain");
    EXPECT_EQ(Game::shownTexts().size(), 1u);
}

// The limit is inclusive: 15 is red and 14.9 is still white.
TEST_F(Tooltip, AnEnemysResistanceIsColouredFromFifteenOn) {
    const Ref<Player> enemy = resources().prefab("Units/gremlin")->instantiate()->get<Player>();
    enemy->physResistance = 15;
    enemy->mgcResitance = 14.9f;
    tip->Activate(nullptr, nullptr, nullptr, enemy);
    EXPECT_THAT(tip->data, HasSubstr("<color=#FF0000><b>Physical Resistance: </b>15% </color>\n"
                                     "<color=#FFFFFF><b>Magical Resistance: </b>14.9% </color>\n"));
}

TEST_F(Tooltip, AConfusedCardGivesNothingAway) {
    SkillTile card;
    card.statusEffectsList = {&poison};
    // The card is first shown openly, so that its title and effect are on screen and the confused
    // tooltip has something to remove.
    tip->Activate(&card, nullptr, nullptr, nullptr);
    tip->Activate(&card, nullptr, nullptr, nullptr, true);
    EXPECT_TRUE(Game::shows("You are confused!"));
    EXPECT_FALSE(Game::shows("Poison") || Game::shows(translated(card.ID, langugeType::CARDTITLE)));
}

TEST_F(Tooltip, OverTheSkillTreeOnlyPlainTextsAppear) {
    SkillTile card;
    card.statusEffectsList = {&poison};
    tip->Activate(&card, nullptr, nullptr, nullptr);
    game().wait(0.1f);
    // Without this check, the later absence of the panel could mean that it had not been there at
    // all.
    ASSERT_TRUE(Game::isShown("CardDetails"));

    RunData::skillTreeInventoryOpen = true;
    tip->Activate(&card, nullptr, nullptr, nullptr);
    EXPECT_FALSE(Game::isShown("CardDetails"));
    tip->Activate(nullptr, nullptr, &poison, nullptr);
    // The text is still written for a status effect although the tooltip stays hidden, so data
    // alone does not tell whether anything is shown.
    EXPECT_THAT(tip->data, HasSubstr("Poison"));
    EXPECT_FALSE(tip->isShowing());
    tip->onlyTxtTooltip("A node");
    EXPECT_TRUE(tip->isShowing());
}

TEST_F(Tooltip, StaysOnTheScreenAndClearOfThePointerEverywhere) {
    SkillTile skill;
    skill.statusEffectsList = {&poison, &burn};
    gear->equipmentTiles = {&skill, &skill};
    for (const bool finger : {false, true}) {
        // Touch and the press are not undone, which is why the round with the mouse has to come
        // first.
        if (finger) game().useTouch();
        if (finger) game().press();
        for (const Vec2i screen : {Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{3440, 1440}}) {
            display().resize(screen);
            for (int spot = 0; spot < 25; ++spot) {
                // The 25 spots form a grid of 5 x 5 from corner to corner. At a width of 1280 the
                // columns are at 0, 319.75, 639.5, 959.25 and 1279, the last pixel.
                const Vec2 at = Vec2{screen - 1} * Vec2{Vec2i{spot % 5, spot / 5}} / 4.0f;
                SCOPED_TRACE(fmt::format("at {}, {} of {}, finger {}", at.x, at.y, screen.x, finger));
                // A finger hides more than a mouse pointer and gets 50 units of room instead of
                // 10. The scale is read after the resize, so that it belongs to the current
                // screen.
                const float room = (finger ? 50 : 10) * Canvas::scaleFactor();
                game().moveTo(at);

                tip->Activate(&skill, nullptr, nullptr, nullptr);
                // A frame has to pass before the panels are measured, here and after each change
                // of content below.
                game().step();
                expectWellPlaced(2, room);
                showGear();
                game().step();
                expectWellPlaced(2, room);
                tip->onlyTxtTooltip("A plain text");
                game().step();
                expectWellPlaced(1, room);
                // Nothing may be picked at the panel's centre, or the tooltip would take the
                // pointer from what lies beneath it.
                EXPECT_FALSE(Pointer::pick(Game::centerOf("TooltipPanel")));
            }
        }
    }
}

TEST_F(Tooltip, LeavesTheWidgetThatItExplainsInSight) {
    const Ref<Object> widget =
        theme::panel(theme::canvas("Widgets", 0), "Widget", theme::sized(200, 300))->object();
    widget->add<ShowToolTip>()->setDescrip("A widget that is larger than the pointer");
    // From its centre the widget reaches 100 units to each side, much further than the room kept
    // around the pointer. Avoiding the pointer alone would leave the panel on top of the widget.
    game().moveTo(Game::centerOf(widget));
    game().wait(0.1f);
    expectWellPlaced(1, 10);
    EXPECT_FALSE(onScreen(Object::find("TooltipPanel")).overlaps(onScreen(widget)));
}

// A subject can go in two ways: the icon is only deactivated, while the gear is destroyed although
// no pointer ever hovered over it.
TEST_F(Tooltip, GoesWhenItsSubjectGoes) {
    const Ref<Object> icon = theme::panel(theme::canvas("Window", 0), "Icon", theme::sized(50, 50))->object();
    icon->add<ShowToolTip>()->statTip = tipStatType::agiStatTip;
    game().hover(icon);
    EXPECT_EQ(tip->data, "<b>Agility</b> \n" + translated(1, langugeType::MISC));
    icon->setActive(false);
    game().step();
    EXPECT_FALSE(tip->isShowing());

    showGear();
    gear->object()->destroy();
    game().step(2);
    EXPECT_FALSE(tip->isShowing());
}

TEST_F(Tooltip, APlaceOnTheMapWaitsForItsDelayAndForTheWindowsToClose) {
    Object::create("Camera")->add<Camera>();
    RunData::gridClick = Object::create("Map")->add<GridClickDetector>();
    RunData::gridClick->setEnabled(false);
    const Ref<Object> place = Object::create("Place");
    // The place lies in front of the camera at the origin and has a collider, so that the pointer
    // can find it in the world.
    place->setPosition({0, 0, 5});
    place->add<BoxCollider>();
    const Ref<ShowToolTip> hint = place->add<ShowToolTip>();
    hint->worldMapTip = worldMapDescType::recruitShop;
    hint->worldMapToolTipDelayMaxTime = 0.5f;
    game().step();

    // The delay is 0.5 seconds, so nothing shows after 0.4 and the text is there after 0.6. The
    // second visit shows that the delay starts anew once the pointer has left.
    for (int visit = 0; visit < 2; ++visit) {
        game().hover(place);
        game().wait(0.4f);
        EXPECT_FALSE(tip->isShowing());
        game().wait(0.2f);
        EXPECT_TRUE(Game::shows(translated(17, langugeType::MISC)));
        game().moveTo({5, 5});
    }

    RunData::gridClick->windowsOpen = 1;
    game().hover(place);
    game().wait(1);
    EXPECT_FALSE(tip->isShowing());
    RunData::gridClick->windowsOpen = 0;
    // One frame is enough here, because the delay has run out while the window was open.
    game().step();
    EXPECT_TRUE(tip->isShowing());
}

} // namespace
} // namespace vell::test
