/*
 * Runs the real game for a script and plays it as a person would. Time moves only through step;
 * each event sent takes one frame, and waits are loops of frames. A click is built from smaller
 * moves: hover scrolls to the target and checks that nothing covers it, then press and release
 * follow at the remembered position. When something cannot be done, a ScriptFailure is thrown
 * instead of going on.
 */
#include "support/game.h"

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "scenes/catalog.h"
#include "scenes/services/services.h"
#include "support/offscreen_window.h"

namespace vell::test {
namespace {

constexpr int kDragSteps = 4;
constexpr int kMostScrollNotches = 200;

EngineSetup setupFor(const GameOptions& options) {
    EngineSetup setup;
    setup.profileFolder = options.profile;
    setup.display->resize(options.screen);
    if (options.rendered) setup.display = engine::test::offscreenWindow({.size = options.screen});
    // Counts up one per frame from a start set by the seed: seed 1 gives 1,000,008 at frame 5.
    // Neighbouring seeds stay apart for a million frames.
    setup.clock = [seed = options.seed] { return seed * 1'000'003 + gameTime().frame; };
    return setup;
}

// A hidden object or a group at alpha 0 takes its whole subtree out, while an empty or inactive
// text leaves out only itself.
void collectTexts(Ref<Object> object, std::vector<Ref<Text>>& texts) {
    const Ref<CanvasGroup> group = object->get<CanvasGroup>();
    if (!object->isShown() || (group && group->alpha <= 0)) return;
    if (const Ref<Text> text = object->get<Text>(); text && text->isActive() && !text->text.empty())
        texts.push_back(text);
    for (Ref<Object> child : object->children()) collectTexts(child, texts);
}

/// Turns the wheel over the scroll view that holds `target` until the target's centre is inside it.
void scrollIntoView(Game& game, Ref<Object> target) {
    const Ref<ScrollView> view = target->parent() ? target->parent()->getInParent<ScrollView>() : nullptr;
    if (!view) return;
    for (int notch = 0; notch < kMostScrollNotches; ++notch) {
        const Vec2 center = screenToLocal(view->object(), Game::centerOf(target));
        const Rect area = view->object()->rect();
        if (area.contains(center)) return;
        game.moveTo(Game::centerOf(view));
        // A centre below the view or past its right edge turns the wheel by -1, otherwise by 1.
        // Each notch runs a frame, so the next pass measures the moved content.
        game.scroll(center.y < area.y || center.x >= area.max().x ? -1 : 1);
    }
}

} // namespace

Game::Target::Target(std::string_view name) : object(Object::find(name)) {
    if (!object) throw ScriptFailure(fmt::format("nothing named \"{}\" is shown", name));
}

// options_ is declared before engine_, so the engine is set up from the options already moved in.
// RunData is reset because it is static and would carry over from an earlier game in the same
// process.
Game::Game(GameOptions options) : options_(std::move(options)), engine_(setupFor(options_)) {
    RunData::reset();
    defineGame(options_.language);
    scheduler().build([this] { buildPersistentServices(options_.language); });
    step();
}

void Game::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        engine_.step(1 / options_.framesPerSecond);
        if (afterFrame) afterFrame();
    }
}

// Rounds up to whole frames: at 60 a second, 0.25 s is 15 and 0.01 s is 1.
void Game::wait(float seconds) {
    step(ceilToInt(seconds * options_.framesPerSecond));
}

// The condition is tested before any frame and before the deadline, so one that already holds
// costs no time and one met on the last frame still counts.
void Game::waitUntil(std::string_view what, const std::function<bool()>& condition, float patience) {
    for (const double deadline = gameTime().realNow + patience; !condition(); step()) {
        if (gameTime().realNow > deadline)
            throw ScriptFailure(fmt::format("waited {} s in vain until {}", patience, what));
    }
}

void Game::waitForScene(std::string_view name) {
    waitUntil(fmt::format("\"{}\" is loaded", name),
              [name] { return scenes().isLoaded(name) && !scenes().isBusy(); });
}

void Game::load(std::string_view scene) {
    scenes().loadOnce(scene);
    waitForScene(scene);
}

Vec2 Game::centerOf(Target target) {
    const Ref<Object> object = target.object;
    const Ref<Collider> collider = object->getInParent<Canvas>() ? nullptr : object->get<Collider>();
    return localToScreen(object, collider ? Vec2{object->toLocal(collider->bounds().center())}
                                          : object->rect().center());
}

bool Game::canReach(Target target) {
    const Vec2 center = centerOf(target);
    const Ref<Object> hit = Pointer::pick(center);
    return hit && hit->isWithin(target.object) && Rect::between({}, screenSize()).contains(center);
}

void Game::send(const InputEvent& event) {
    input().post(event);
    step();
}

void Game::moveTo(Vec2 position) {
    position_ = position;
    // A lifted finger sends nothing and takes no frame; the place is kept for the next touch.
    if (!touch_) send(event::PointerMoved{position});
    if (touch_ && down_) send(event::Touched{0, position, TouchPhase::Moved});
}

void Game::press() {
    down_ = true;
    send(touch_ ? InputEvent{event::Touched{0, position_, TouchPhase::Began}}
                : event::ButtonChanged{MouseButton::Left, true});
}

void Game::release() {
    down_ = false;
    send(touch_ ? InputEvent{event::Touched{0, position_, TouchPhase::Ended}}
                : event::ButtonChanged{MouseButton::Left, false});
}

void Game::clickAt(Vec2 position) {
    moveTo(position);
    press();
    release();
}

void Game::dragBetween(Vec2 from, Vec2 to) {
    moveTo(from);
    press();
    // Moves at a quarter, half, three quarters and the full way, a frame or more apart, so the
    // game sees a drag and the release falls exactly on the end.
    for (int i = 1; i <= kDragSteps; ++i) moveTo(blend(from, to, static_cast<float>(i) / kDragSteps));
    release();
}

void Game::hover(Target target) {
    scrollIntoView(*this, target.object);
    if (!canReach(target)) {
        const Ref<Object> cover = Pointer::pick(centerOf(target));
        throw ScriptFailure(fmt::format("the pointer meets \"{}\" instead of \"{}\"",
                                        cover ? cover->name : "nothing", target.object->name));
    }
    moveTo(centerOf(target));
}

void Game::click(Target target) {
    hover(target);
    press();
    release();
}

void Game::drag(Target from, Target to) {
    hover(from);
    // Measured after hover, which may have scrolled. Only the start is scrolled into view and
    // checked for cover.
    dragBetween(position_, centerOf(to));
}

void Game::scroll(float notches) {
    input().post(event::PointerMoved{position_});
    send(event::Scrolled{{0, notches}});
}

void Game::tap(Key key) {
    send(event::KeyChanged{key, true});
    send(event::KeyChanged{key, false});
}

std::vector<Ref<Text>> Game::shownTexts() {
    std::vector<Ref<Text>> texts;
    for (Ref<Object> root : scenes().roots()) collectTexts(root, texts);
    return texts;
}

bool Game::shows(std::string_view partOfText) {
    const std::vector<Ref<Text>> texts = shownTexts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](auto text) { return text->text.find(partOfText) != std::string::npos; });
}

void Game::screenshot(const std::filesystem::path& file) {
    if (!options_.rendered) throw ScriptFailure("a screenshot needs a rendered game");
    // No step here: the picture is drawn from the state as it stands, and the request has to come
    // before the draw.
    display().captureScreenshot(file);
    display().draw();
}

} // namespace vell::test
