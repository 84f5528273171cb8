/*
 * Places the tooltip beside the pointer, with one layout each for a card, a plain text and any
 * other subject. Tip::place picks the layout, and the offsets depend on which half and which
 * height zone of the screen the pointer is in, so that the panels lean towards the middle.
 */
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "tiles/shop_spell_tile.h"
#include "tiles/tip.h"

namespace vell {
namespace {

// Shares of the screen's height.
constexpr float kLowZone = 0.25f;
constexpr float kMiddleZone = 0.4f;
constexpr float kHighZone = 0.75f;

// In widths of the text panel.
constexpr float kSubjectToTheLeft = -0.45f;
constexpr float kSubjectToTheRight = 2.85f;
constexpr float kPlainTextBelow = 1.35f;
constexpr float kPlainTextBeside = -0.25f * kPlainTextBelow;

// From the text panel, in its parent's units.
constexpr Vec3 kSubPanelToTheLeft{-240, -23, 0};
constexpr Vec3 kSubPanelToTheRight{220, -23, 0};

// The world scale turns the panel's own units into those of the pointer.
Vec2 sizeOnScreen(const Object& panel) {
    return panel.size() * Vec2{panel.worldScale()};
}

} // namespace

void Tip::place() {
    const Vec2 at = input().pointer();
    const Vec2 screen = screenSize();
    if (skillHolder) {
        placeCard(at, screen);
    } else if (tipOnly) {
        placePlainText(at, screen);
    } else {
        placeSubject(at, screen);
    }
}

void Tip::placeCard(Vec2 at, Vec2 screen) {
    const bool goesLeft = at.x > screen.x / 2;
    const bool isRaised = at.y < kLowZone * screen.y;
    // On a 1920 by 1080 screen with the pointer at (1500, 200), the card goes 256 left and 180 up,
    // to (1244, 380). The sub panel then goes to (1052, 650).
    const Vec2 card =
        at + Vec2{(goesLeft ? -screen.x : screen.x) / 7.5f, isRaised ? std::floor(screen.y / 6) : 0};
    toolTipForSkill->object()->setPosition({card, 0});

    const float fifths = goesLeft ? (isRaised ? -0.5f : -0.4f) : (isRaised ? 2 : 1.9f);
    subTip->setPosition({card + Vec2{fifths * screen.x / 5, std::floor(screen.y / 4)}, 0});
}

void Tip::placeSubject(Vec2 at, Vec2 screen) {
    const Vec2 size = sizeOnScreen(*tip);
    const float middle = screen.x / 2;
    // A panel 200 wide is moved by -90 in the right half and by 570 in the left, and not at all on
    // the exact middle.
    const float widths = at.x > middle ? kSubjectToTheLeft : (at.x < middle ? kSubjectToTheRight : 0);
    tip->setPosition({at + Vec2{widths * size.x, at.y < kHighZone * screen.y ? size.y : 0}, 0});
    if (subTip->activeSelf())
        subTip->setLocalPosition(tip->localPosition() +
                                 (at.x > middle ? kSubPanelToTheLeft : kSubPanelToTheRight));
}

void Tip::placePlainText(Vec2 at, Vec2 screen) {
    const float width = sizeOnScreen(*tip).x;
    const float tenth = screen.y / 10;
    // At a height of 1080, the text goes 108 down when the pointer is above 810, stays level above
    // 432, and goes 216 up otherwise.
    const Vec2 offset = at.y > kHighZone * screen.y
                            ? Vec2{kPlainTextBelow * width, -tenth}
                            : Vec2{kPlainTextBeside * width, at.y > kMiddleZone * screen.y ? 0 : 2 * tenth};
    tip->setPosition({at + offset, 0});
}

} // namespace vell
