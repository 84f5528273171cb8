/*
 * Plays the map's random events from entering a place to leaving it, and checks the text, the
 * price and the rewards of each answer. A test picks the event with meet, which fixes the event
 * order and enters a new cell, and then calls answer, which clicks, compares the outcome text and
 * leaves. Whether rewards follow is judged by the reward window, and the loaded scene and the
 * map's count of open windows must agree with it.
 */
#include "engine/core/enum_names.h"
#include "worldmap/cell_tag.h"
#include "worldmap/encounter_test.h"
#include "worldmap/event_creator.h"

#include <set>

namespace vell {
namespace {

using test::Game;
using test::Map;
using enum eventType;
using enum langugeType;

class EventTest : public test::EncounterTest {
protected:
    // Looked up at each call, since the scene with the canvas is loaded and unloaded between
    // events.
    static EventCreator& creator() { return *Object::find("EventCanvas")->get<EventCreator>(); }

    // The cell number goes up first, so no two events of a run are met on the same cell, and cell
    // 0 is not used.
    void meetNext() { enter(cellTag::kEvent, ++cell_, "Answer1"); }

    void meet(eventType kind) {
        const std::vector<RandomEvent*> events = resources().loadAll<RandomEvent>("Events");
        const auto event = std::ranges::find(events, kind, &RandomEvent::typeOfEvent);
        // An order with a single entry leaves only this event to be met next. The kind must be
        // among the loaded events, or the index would point past the last one.
        RunData::foundEventOrder = {static_cast<int>(event - events.begin())};
        meetNext();
    }

    /// Answers and leaves; true when rewards follow.
    bool answer(int number, langugeType outcome) {
        game().click(fmt::format("Answer{}", number));
        game().step();
        EXPECT_FALSE(Game::isShown("Answer1") || Game::isShown("Answer2"));
        // This has to be read before leaving, because an event without rewards unloads its scene.
        EXPECT_EQ(creator().eventDescription->text, translated(creator().heldEvent->eventID, outcome));
        EXPECT_FALSE(creator().eventDescription->text.empty());
        expectTextsFit();
        game().click("LeaveEvent");
        game().step(2);

        const bool isRewarded = inventory().rewardListWindow->isShown();
        EXPECT_EQ(scenes().isLoaded("RandomEvent"), isRewarded);
        EXPECT_EQ(Map::controller().windowsOpen > 0, isRewarded);
        return isRewarded;
    }

private:
    int cell_ = 0;
};

TEST_F(EventTest, EveryAnswerTellsItsOutcomeAndEarnsWhatItsKindSays) {
    // The first answer earns rewards for every kind, the second only for these four.
    const std::set rewardsSecondAnswer{alienStatue, sacrifice, dreamMerchant, magicalWoman};
    for (int index = 0; index <= static_cast<int>(sneakyAlleyGuy); ++index) {
        const auto kind = static_cast<eventType>(index);
        for (const int number : {1, 2}) {
            SCOPED_TRACE(fmt::format("{} {}", enumName(kind), number));
            // A new run for each answer keeps gold and gear from carrying over. The two languages
            // are split between the answers, so that the texts are checked for fit in both.
            beginOnMap(number == 1 ? languageSetting::english : languageSetting::chinese);
            // The orb's first answer fails for a hero without gear.
            giveGear(gearType::Helmet);
            meet(kind);
            expectTextsFit();
            // The orb's second answer leads back to the event's own description instead of an
            // outcome text.
            const langugeType second = kind == floatOrb ? EVENTDESC : EVENTANSTWOPASS;
            EXPECT_EQ(answer(number, number == 1 ? EVENTANSONEPASS : second),
                      number == 1 || rewardsSecondAnswer.contains(kind));
        }
    }
}

TEST_F(EventTest, TheCarnivalTakesItsPriceOnlyFromThoseWhoHaveIt) {
    // The price is 200: with 199 the answer fails and takes nothing, with 200 it passes and leaves
    // 0.
    setGold(199);
    meet(goblinCarnival);
    EXPECT_FALSE(answer(1, EVENTANSONEFAIL));
    EXPECT_EQ(gold(), 199);

    setGold(200);
    meet(goblinCarnival);
    EXPECT_TRUE(answer(1, EVENTANSONEPASS));
    EXPECT_EQ(gold(), 0);
}

TEST_F(EventTest, TheOrbNeedsGearAndTheIdolNeedsRoomForIt) {
    meet(floatOrb);
    EXPECT_FALSE(answer(1, EVENTANSONEFAIL));

    // The orb must be met before this loop, as it needs a hero without gear, while the idol's
    // second answer fails only when no slot is free.
    for (const Ref<GearData> slot : RunData::gearGen->slots())
        slot->hold(RunData::gearGen->generateShopGear(slot->slotGearType)->get<Gear>());
    meet(alienStatue);
    EXPECT_FALSE(answer(2, EVENTANSTWOFAIL));
}

TEST_F(EventTest, CollectingTheRewardsGivesTheMapBack) {
    // From 1 health, healing cannot be lost against a full bar.
    inventory().hero()->playersHp = 1;
    meet(sacrifice);
    ASSERT_TRUE(answer(2, EVENTANSTWOPASS));
    EXPECT_GT(inventory().hero()->playersHp, 1);
    game().click("CollectAll");
    Map(game()).waitUntilReady();
    EXPECT_FALSE(scenes().isLoaded("RandomEvent"));
}

TEST_F(EventTest, NoEventRepeatsBeforeAllHaveBeenMet) {
    std::vector<const RandomEvent*> met;
    for (int visit = 0; visit < 10; ++visit) {
        game().load("RandomEvent");
        met.push_back(creator().heldEvent);
        scenes().unload("RandomEvent");
    }
    // Nine different events in ten visits mean that the tenth is the first repeat, and it starts
    // the same order again.
    EXPECT_EQ(std::set(met.begin(), met.end()).size(), 9u);
    EXPECT_EQ(met.back(), met.front());
}

} // namespace
} // namespace vell
