/*
 * Sends raw input at random, without asking which moves the screen offers. `runWild` draws the
 * length of a burst, and `Monkey::act` draws the kind of each act. Every press goes through
 * `pressAt`, which looks at what lies under the pointer and may hold the press back; its callers
 * release only what was pressed. All chance comes from the `Random` passed in, so the order of the
 * draws is part of what a seed reproduces.
 */
#include "bot/monkey.h"

#include "bot/screen.h"
#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "run/gear_data.h"
#include "tiles/slot_data.h"

namespace vell::bot {
namespace {

using test::Game;

constexpr int kLongestBurst = 5;
constexpr std::string_view kForbidden[]{"QuitGame", "ChatLink", "StoreLink"};
/// Of the presses that would abandon the run. With all of them, few runs would get far.
constexpr float kShareOfLeaves = 0.1f;

class Monkey {
public:
    Monkey(Game& game, Random& random) : game_(game), random_(random) {}

    void act() {
        // The upper bound is not drawn, so 0 to 9 come up: five of them click, two drag, and one
        // each goes to a key, the wheel and hammering.
        switch (random_.range(0, 10)) {
        case 0: return tapKey();
        case 1: return turnWheel();
        case 2:
        case 3: return drag();
        case 4: return hammer();
        default: return click(somewhere());
        }
    }

private:
    Vec2 anywhere() {
        const float x = random_.value();
        return Vec2{x, random_.value()} * screenSize();
    }

    /// Mostly where a button or a slot is, covered or not.
    Vec2 somewhere() {
        std::vector<Ref<Object>> controls = shownObjects();
        std::erase_if(controls, [](Ref<Object> object) {
            return !object->get<Button>() && !object->get<SlotData>() && !object->get<GearData>();
        });
        // One draw in four ignores the controls, so that bare spots are hit as well. The test for
        // an empty list comes first, because `pick` needs something to pick from.
        return controls.empty() || random_.range(0, 4) == 0 ? anywhere()
                                                            : Game::centerOf(random_.pick(controls));
    }

    bool pressAt(Vec2 position) {
        game_.moveTo(position);
        // Climbs to the parents, because the object hit may be a mere part of a forbidden button.
        for (Ref<Object> object = Pointer::pick(position); object; object = object->parent()) {
            if (contains(kForbidden, object->name)) return false;
            // A value above 0.1 holds the press back, so about one in ten goes through.
            if (object->name == "ConfirmLeave" && random_.value() > kShareOfLeaves) return false;
        }
        game_.press();
        return true;
    }

    void click(Vec2 position) {
        if (pressAt(position)) game_.release();
    }

    /// An impatient player's double and triple clicks.
    void hammer() {
        const Vec2 position = somewhere();
        // The spot stays the same, but `pressAt` looks again before each click, as the one before
        // may have brought up something else there.
        for (int clicks = random_.range(2, 5); clicks > 0; --clicks) click(position);
    }

    /// Some drags last while the game moves on beneath them.
    void drag() {
        if (!pressAt(somewhere())) return;
        game_.moveTo(anywhere());
        if (random_.range(0, 3) == 0) game_.wait(random_.range(0.0f, 3.0f));
        // The target is drawn after the wait, so it comes from the controls shown by then.
        game_.moveTo(somewhere());
        game_.release();
    }

    void turnWheel() {
        game_.moveTo(anywhere());
        game_.scroll(random_.range(-5.0f, 5.0f));
    }

    void tapKey() {
        const auto key = static_cast<Key>(random_.range(0, static_cast<int>(Key::Count)));
        // It would litter the disk with screenshots.
        if (key == Key::F12) return;
        game_.tap(key);
        const bool opensDeveloperPanel = key == Key::L || key == Key::P;
        // The second tap follows at once, so that the panel does not stay open.
        if (opensDeveloperPanel) game_.tap(key);
    }

    Game& game_;
    Random& random_;
};

} // namespace

void runWild(Game& game, Random& random) {
    Monkey monkey(game, random);
    for (int acts = random.range(1, kLongestBurst + 1); acts > 0; --acts) monkey.act();
}

} // namespace vell::bot
