#pragma once

#include "engine/engine.h"
#include "engine/input/input.h"
#include "services/localization.h"
#include "services/run_data.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vell::test {

struct GameOptions {
    languageSetting language = languageSetting::english;
    float framesPerSecond = 60;
    /// What the injected clock starts from, and with it every roll.
    std::int64_t seed = 1;
    Vec2i screen{1280, 720};
    /// Empty keeps the stores in memory.
    std::filesystem::path profile{};
    /// Sets up the real renderer, off screen, which `screenshot` needs.
    bool rendered = false;
};

/// The scripted player could not do what it was told: something is missing, covered, or never happens.
struct ScriptFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The real game on a stepped clock, freshly launched with its persistent services and no scene, and a
/// player who reaches it only through the events that a window would send.
class Game {
public:
    /// An object, or the name of a shown one.
    struct Target {
        Target(Ref<Object> shown) : object(shown) {}
        template <std::derived_from<Component> T>
        Target(Ref<T> component) : object(component->object()) {}
        Target(std::string_view name);
        Target(const char* name) : Target(std::string_view(name)) {}
        Target(const std::string& name) : Target(std::string_view(name)) {}

        Ref<Object> object;
    };

    explicit Game(GameOptions options = {});

    const GameOptions& options() const { return options_; }

    // Time. Seconds are those of the player's watch, whatever the game's speed.

    void step(int frames = 1);
    void wait(float seconds);
    /// Fails when `condition` has not held within `patience` seconds.
    void waitUntil(std::string_view what, const std::function<bool()>& condition, float patience = 60);
    void waitForScene(std::string_view name);
    /// Loads a scene beside the others, and lets it start.
    void load(std::string_view scene);

    /// Called after every frame.
    std::function<void()> afterFrame;

    // The pointer. Positions are screen pixels from the bottom left.

    static Vec2 centerOf(Target target);
    /// Whether the pointer, at the target's centre, would rest on it or on something under it.
    static bool canReach(Target target);

    void moveTo(Vec2 position);
    void press();
    void release();
    void clickAt(Vec2 position);
    void dragBetween(Vec2 from, Vec2 to);
    /// These three first scroll their target into view, and fail when something else covers it.
    void hover(Target target);
    void click(Target target);
    void drag(Target from, Target to);
    void scroll(float notches);
    void tap(Key key);

    /// From now on the pointer is a finger.
    void useTouch() { touch_ = true; }

    // The screen

    static bool isShown(std::string_view objectName) { return static_cast<bool>(Object::find(objectName)); }
    /// Every text that is shown and not empty.
    static std::vector<Ref<Text>> shownTexts();
    static bool shows(std::string_view partOfText);
    void screenshot(const std::filesystem::path& file);

private:
    void send(const InputEvent& event);

    GameOptions options_;
    Engine engine_;
    Vec2 position_{};
    bool touch_ = false;
    bool down_ = false;
};

} // namespace vell::test
