#pragma once

#include "services/localization.h"
#include "worldmap/random_event.h"

#include <string>
#include <vector>

namespace vell {

/// Shows one event over the map: two answers, the outcome of the one taken, and a way out. What an answer
/// earns is the party inventory's to give once the player has left.
///
/// Events come in an order that is drawn once a launch, so none repeats before all have been met. An answer
/// that fails costs nothing and earns nothing; every answer can be left.
class EventCreator : public Component {
public:
    static constexpr int kCarnivalPrice = 200;

    Ref<Object> eventWindow;
    Ref<Text> entryText;
    Ref<Text> eventDescription;
    Ref<Image> eventImg;
    /// Holds a button and two texts: the answer, then its number.
    const Prefab* answerPrefab = nullptr;
    Ref<Object> answersParent;
    std::vector<const RandomEvent*> listOfEvents;
    /// When set, it is shown in place of the event drawn.
    const RandomEvent* debugEvent = nullptr;
    const Sound* footsteps = nullptr;
    SoundList eventMusic;

    const RandomEvent* heldEvent = nullptr;
    std::vector<Ref<Object>> answersList;
    bool rewardGiven = false;
    /// The answer taken: 1 or 2.
    int ansNum = 0;

    void shuffleEvents() const;
    void createEvent();
    void generateAnswers();
    void createLeaveAnswer();

    void ansOne();
    void ansTwo();
    void ansOnePassFail(bool pass);
    void ansTwoPassFail(bool pass);
    void leaveEvent();

    /// True when `passInt` is at least a draw from 0 to 99.
    static bool randRoll(int passInt);

    void onStart() override;

private:
    using Handler = void (EventCreator::*)();

    Ref<Object> createAnswer(std::string name, Handler handler);
    void offerAnswer(int number, langugeType caption, Handler handler);
    void takeAnswer(int number);
    /// Takes whatever the first answer costs; false when the party cannot give it.
    bool payForFirstAnswer() const;
    void showOutcome(langugeType outcome);
    void write(Ref<Text> text, langugeType kind) const;
};

} // namespace vell
