/*
 * Answers a grid's questions about mouse, keys and touches by passing them to the engine's shared
 * input at the moment of the call. It stores no state of its own, so two calls agree as long as
 * the engine's input has not changed between them. Names and indices are translated first, through
 * askButton, keyNamed, isMouseButton and touchAt. What these do not recognise ends as false, 0, -1
 * or null without reaching the engine's button and key queries.
 */
#include "grid/pointer/input_proxy.h"

#include "engine/core/enum_names.h"
#include "engine/input/pointer.h"

#include <cctype>
#include <optional>
#include <string>

namespace Mosa {
namespace {

using engine::input;
using engine::Key;
using engine::MouseButton;

constexpr int kMouseButtonCount = 3;
// Screen pixels count from the bottom left, so -1 on both axes lies just outside the screen.
constexpr Vec3 kOffScreen{-1, -1, 0};

// Must come before the cast to MouseButton: with -1 or 3 the callers' && stops here and the engine
// is not asked.
bool isMouseButton(int index) {
    return index >= 0 && index < kMouseButtonCount;
}

// Brings a name to the form in which keyNamed compares, so "Left Shift" becomes "leftshift". Tabs,
// hyphens and underscores stay.
std::string folded(std::string_view name) {
    std::string letters;
    // Unsigned, because std::tolower is undefined for the negative values that a plain char may
    // hold.
    for (const unsigned char letter : name) {
        if (letter != ' ') letters += static_cast<char>(std::tolower(letter));
    }
    return letters;
}

std::optional<Key> keyNamed(std::string_view name) {
    // The scan counts from 0 up to Count, so the members of Key must be numbered without gaps and
    // Count must stay last.
    static constexpr int kKeyCount = static_cast<int>(Key::Count);
    static constexpr auto kNames =
        engine::detail::memberNames<Key>(std::make_integer_sequence<int, kKeyCount>{});
    const std::string wanted = folded(name);
    for (int key = 0; key < kKeyCount; ++key) {
        const std::string known = folded(kNames[key]);
        // "7" is compared as "7" and as "digit7", so a key called Digit7 is found by its number
        // alone. The first match wins.
        if (known == wanted || known == "digit" + wanted) return static_cast<Key>(key);
    }
    return std::nullopt;
}

/// Puts a question to whichever mouse button or key stands behind a button's name.
template <class Question>
bool askButton(std::string_view name, Question question) {
    // These names are compared exactly, case included, unlike key names. The question is a generic
    // callable, since it may receive a MouseButton or a Key.
    if (name == "Fire1") return question(MouseButton::Left);
    if (name == "Fire2") return question(MouseButton::Right);
    if (name == "Fire3") return question(MouseButton::Middle);
    if (name == "Jump") return question(Key::Space);
    if (name == "Submit") return question(Key::Enter);
    return name == "Cancel" && question(Key::Escape);
}

// Null for an index outside the current touches, so callers test the result before reading it.
const engine::Touch* touchAt(int index) {
    return index >= 0 && index < engine::countOf(input().touches()) ? &input().touches()[index] : nullptr;
}

} // namespace

bool DefaultInputSystem::GetButtonDown(std::string_view buttonName) const {
    return askButton(buttonName, [](auto button) { return input().wasPressed(button); });
}

bool DefaultInputSystem::GetButtonUp(std::string_view buttonName) const {
    return askButton(buttonName, [](auto button) { return input().wasReleased(button); });
}

float DefaultInputSystem::GetAxis(std::string_view axisName) const {
    if (axisName == "Horizontal") return input().moveAxes().x;
    if (axisName == "Vertical") return input().moveAxes().y;
    if (axisName == "Mouse X") return input().pointerDelta().x;
    if (axisName == "Mouse Y") return input().pointerDelta().y;
    // An unknown axis gives 0, which a caller cannot tell from an axis at rest.
    return axisName == "Mouse ScrollWheel" ? input().scroll().y : 0;
}

bool DefaultInputSystem::GetMouseButton(int buttonIndex) const {
    return isMouseButton(buttonIndex) && input().isHeld(static_cast<MouseButton>(buttonIndex));
}

bool DefaultInputSystem::GetMouseButtonDown(int buttonIndex) const {
    return isMouseButton(buttonIndex) && input().wasPressed(static_cast<MouseButton>(buttonIndex));
}

bool DefaultInputSystem::GetMouseButtonUp(int buttonIndex) const {
    return isMouseButton(buttonIndex) && input().wasReleased(static_cast<MouseButton>(buttonIndex));
}

Vec3 DefaultInputSystem::mousePosition() const {
    // A mouse that has not moved yet is nowhere, rather than in the corner.
    return input().hasPointer() || input().pointerIsFinger() ? Vec3{input().pointer(), 0} : kOffScreen;
}

bool DefaultInputSystem::IsPointerOverUI() const {
    return engine::pointer().isOverInterface();
}

// Tells whether the pointer is a finger now, not whether the device has a touch screen, so the
// answer can change while running.
bool DefaultInputSystem::touchSupported() const {
    return input().pointerIsFinger();
}

int DefaultInputSystem::touchCount() const {
    return engine::countOf(input().touches());
}

bool DefaultInputSystem::IsTouchStarting(int touchIndex) const {
    return touchAt(touchIndex) && touchAt(touchIndex)->phase == engine::TouchPhase::Began;
}

// -1 stands for no touch at that index.
int DefaultInputSystem::GetFingerIdFromTouch(int touchIndex) const {
    return touchAt(touchIndex) ? touchAt(touchIndex)->finger : -1;
}

bool DefaultInputSystem::GetKey(Key key) const {
    return input().isHeld(key);
}

bool DefaultInputSystem::GetKeyDown(Key key) const {
    return input().wasPressed(key);
}

bool DefaultInputSystem::GetKeyUp(Key key) const {
    return input().wasReleased(key);
}

// Ends in the virtual overload that takes a Key, so a subclass that overrides that one changes the
// query by name too. The two below work alike.
bool DefaultInputSystem::GetKey(std::string_view name) const {
    const std::optional<Key> key = keyNamed(name);
    return key && GetKey(*key);
}

bool DefaultInputSystem::GetKeyDown(std::string_view name) const {
    const std::optional<Key> key = keyNamed(name);
    return key && GetKeyDown(*key);
}

bool DefaultInputSystem::GetKeyUp(std::string_view name) const {
    const std::optional<Key> key = keyNamed(name);
    return key && GetKeyUp(*key);
}

} // namespace Mosa
