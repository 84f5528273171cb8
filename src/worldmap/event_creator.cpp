/*
 * Runs one event from its draw to its leave button. The order of events and the place in it live
 * in `RunData`, so they outlast this component and carry over to the next event. The start picks
 * `heldEvent`, which supplies the texts and decides how the answers are judged. Taking an answer
 * hides both buttons, settles `rewardGiven` and `ansNum`, and only then adds the way out. Leaving
 * reads those two fields to choose between the reward window and a plain return to the map.
 */
#include "worldmap/event_creator.h"

#include "engine/core/enum_names.h"
#include "engine/scene/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "run/gear_data.h"
#include "run/gear_generator.h"
#include "run/player_inventory.h"
#include "run/top_bar.h"
#include "services/percent_roll.h"
#include "services/sound_manager.h"
#include "tiles/collections.h"
#include "worldmap/grid_click_detector.h"

#include <algorithm>

namespace vell {
namespace {

constexpr int kLeaveRow = 73;

bool partyHasGear() {
    return std::ranges::any_of(RunData::gearGen->slots(),
                               [](Ref<GearData> slot) { return static_cast<bool>(slot->GearInSlot); });
}

} // namespace

// The order must exist before `createEvent` reads it, and the pointer moves on only after that
// read. It wraps: with 9 events, 8 is followed by 0. `listOfEvents` needs at least one entry, for
// the lookup as well as for the modulo.
void EventCreator::onStart() {
    shuffleEvents();
    createEvent();
    RunData::eventNumPointer = (RunData::eventNumPointer + 1) % countOf(RunData::foundEventOrder);
    RunData::soundManager->playSingleSfx(footsteps);
}

// An order that is already there is kept, so later events continue it. It holds positions in
// `listOfEvents`, not events, so that list must keep its entries in place from one event to the
// next.
void EventCreator::shuffleEvents() const {
    if (RunData::foundEventOrder.empty()) RunData::foundEventOrder = shuffledPositions(countOf(listOfEvents));
}

void EventCreator::createEvent() {
    eventWindow->setActive(true);
    RunData::topBar->endSceneTransition();

    // Two lookups: if the pointer is 2 and the order begins 4, 0, 3, the event at position 3 of
    // the list is shown.
    const int drawn = RunData::foundEventOrder.at(RunData::eventNumPointer);
    heldEvent = listOfEvents.at(drawn);
    logInfo("selected event is {} {}", drawn, enumName(heldEvent->typeOfEvent));
    logInfo("Debugging this event..........");
    if (debugEvent) {
        logInfo("DEBUGGING EVENT DEACTIVATE AFTER DEBUG");
        // Replaces the event after the draw, so the pointer still moves on as usual, and the line
        // logged above names the drawn event rather than this one.
        heldEvent = debugEvent;
    }

    write(entryText, langugeType::EVENTTITLE);
    write(eventDescription, langugeType::EVENTDESC);
    generateAnswers();
    eventImg->sprite = heldEvent->eventImg;
    RunData::soundManager->playMusic(rng().pick(eventMusic), true);
}

void EventCreator::generateAnswers() {
    offerAnswer(1, langugeType::EVENTANSONE, &EventCreator::ansOne);
    offerAnswer(2, langugeType::EVENTANSTWO, &EventCreator::ansTwo);
}

// Relies on the order of the prefab's texts: the first takes the caption, the second the number,
// as in "1-".
void EventCreator::offerAnswer(int number, langugeType caption, Handler handler) {
    const Ref<Object> answer = createAnswer(fmt::format("Answer{}", number), handler);
    answer->getInChildren<Button>()->clicked.connect(RunData::soundManager, &SoundManager::clickNormal);
    const std::vector<Ref<Text>> texts = answer->getAllInChildren<Text>();
    write(texts.at(0), caption);
    texts.at(1)->text = fmt::format("{}-", number);
}

// The caption is a fixed row of the general UI texts, not one of the event's own, which is why
// this does not go through `write`.
void EventCreator::createLeaveAnswer() {
    const Ref<Object> answer = createAnswer("LeaveEvent", &EventCreator::leaveEvent);
    RunData::localization->translateText(answer->getInChildren<Text>(), kLeaveRow, langugeType::UI);
}

Ref<Object> EventCreator::createAnswer(std::string name, Handler handler) {
    const Ref<Object> answer = answerPrefab->instantiate(answersParent);
    answer->name = std::move(name);
    answer->getInChildren<Button>()->clicked.connect(Ref<EventCreator>(this), handler);
    answersList.push_back(answer);
    return answer;
}

// Must run before the leave button is made: it hides every button in `answersList`, and the leave
// button joins that list too.
void EventCreator::takeAnswer(int number) {
    logInfo("choosiong ans {}", number);
    ansNum = number;
    for (const Ref<Object> answer : answersList) answer->setActive(false);
}

void EventCreator::ansOne() {
    takeAnswer(1);
    rewardGiven = payForFirstAnswer();
    ansOnePassFail(rewardGiven);
}

// Events not named here pass for free. `floatOrb` only asks that some slot holds gear and takes
// nothing here. At the carnival 199 gold fails with the gold untouched, while exactly 200 is
// enough.
bool EventCreator::payForFirstAnswer() const {
    if (heldEvent->typeOfEvent == eventType::floatOrb) return partyHasGear();
    if (heldEvent->typeOfEvent != eventType::goblinCarnival) return true;
    if (RunData::topBar->playerGold < kCarnivalPrice) {
        logInfo("not enough gold");
        return false;
    }
    RunData::topBar->updatePlayerGold(kCarnivalPrice);
    return true;
}

void EventCreator::ansTwo() {
    takeAnswer(2);
    switch (heldEvent->typeOfEvent) {
    case eventType::alienStatue:
        // This answer can fail: it needs a free gear slot at the moment of choosing.
        rewardGiven = RunData::playerInv->checkAvailableGearSlots() != PlayerInventory::kNoIndex;
        ansTwoPassFail(rewardGiven);
        break;
    case eventType::sacrifice:
    case eventType::dreamMerchant:
    case eventType::magicalWoman:
        rewardGiven = true;
        ansTwoPassFail(true);
        break;
    // No outcome is written, so the event's description stays on screen, and leaving earns
    // nothing.
    case eventType::floatOrb: createLeaveAnswer(); break;
    // These show the text of a pass but leave `rewardGiven` false, so `leaveEvent` skips the
    // reward window.
    case eventType::lonelyWoman:
    case eventType::goblinCarnival:
    case eventType::fallenGladiator:
    case eventType::sneakyAlleyGuy: ansTwoPassFail(true); break;
    }
}

void EventCreator::ansOnePassFail(bool pass) {
    showOutcome(pass ? langugeType::EVENTANSONEPASS : langugeType::EVENTANSONEFAIL);
}

void EventCreator::ansTwoPassFail(bool pass) {
    showOutcome(pass ? langugeType::EVENTANSTWOPASS : langugeType::EVENTANSTWOFAIL);
}

// Overwrites the event's description. Until an answer has been taken there is no leave button, so
// the player has to choose first.
void EventCreator::showOutcome(langugeType outcome) {
    write(eventDescription, outcome);
    createLeaveAnswer();
}

void EventCreator::leaveEvent() {
    logInfo("exiting event");
    eventWindow->setActive(false);
    PlayerInventory& inventory = *RunData::playerInv;
    // The flag is cleared as it is read, so one answer opens the reward window at most once.
    if (std::exchange(rewardGiven, false)) {
        // Collecting the rewards frees the map and unloads this scene.
        inventory.activateRewardWindow(true, heldEvent->typeOfEvent, true, ansNum);
    } else {
        setMapWindowOpen(false);
        // Started on the inventory rather than here, because this component belongs to the scene
        // being unloaded.
        inventory.start(inventory.unloadEventScene());
    }
    if (RunData::gridClick) RunData::gridClick->playWorldMapMusic();
}

// Equality counts as a pass: 50 passes on the 51 draws from 0 to 50, 99 passes on every draw, and
// a negative value on none.
bool EventCreator::randRoll(int passInt) {
    return passInt >= rollPercent();
}

// Looks the text up by the ID of `heldEvent`, which must therefore be set before anything is
// written.
void EventCreator::write(Ref<Text> text, langugeType kind) const {
    RunData::localization->translateText(text, heldEvent->eventID, kind);
}

} // namespace vell
