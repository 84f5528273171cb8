#include "scenes/catalog.h"

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "scenes/theme/card_face.h"
#include "scenes/theme/tip_panel.h"
#include "scenes/theme/widgets.h"
#include "tiles/tip.h"

#include <optional>

namespace vell {
namespace {

using namespace theme;

/// `Tip` measures its distances from the pointer in widths of the object that it places. With this width,
/// and the panel this far to its left, the panel ends up just beside the pointer on either side.
constexpr float kHandleWidth = 100;
constexpr float kPanelOffset = -120;

// What no tooltip covers, around the pointer. The rest of the hand lies below a finger.
constexpr Rect kCursorRoom{-20, -30, 48, 50};
constexpr Rect kFingerRoom{-64, -220, 128, 284};

constexpr int kBuffRows = 4;
constexpr int kSkillRows = 6;
constexpr int kSubPanelRows = 4;

Rect moved(Rect area, Vec2 distance) {
    return Rect::between(area.min() + distance, area.max() + distance);
}

Rect enclosing(Rect one, Rect other) {
    return Rect::between(glm::min(one.min(), other.min()), glm::max(one.max(), other.max()));
}

/// Of a widget or a standee, in its own space.
std::optional<Rect> outlineOf(Ref<Object> subject) {
    if (subject->getInParent<Canvas>()) return subject->rect();
    const Ref<BoxCollider> body = subject->get<BoxCollider>();
    if (!body || !Camera::main()) return std::nullopt;
    const Bounds box = Bounds::around(body->center, body->size);
    return Rect::between(Vec2{box.min}, Vec2{box.max});
}

/// Finishes what `Tip` has placed: its panels stand side by side, on the screen, clear of the pointer and,
/// where there is room, of what they explain.
class TooltipKeeper : public Component {
public:
    Ref<Tip> tip;
    Ref<Object> panel;

    void onAnimate() override {
        if (tip->tip->activeSelf()) tip->tip->setSize({kHandleWidth, panel->size().y});
    }

    void onLateUpdate() override {
        if (!tip->isShowing()) return;
        const Vec2 pointer = screenToLocal(object(), input().pointer());
        if (tip->tip->activeSelf()) {
            leanTowards(pointer);
            settle(panel, tip->subTip, pointer);
        } else {
            settle(tip->toolTipForSkill->object(), tip->toolTipForSkill->subTip, pointer);
        }
    }

private:
    /// A panel narrower than the full width gives up its spare room on the side away from the pointer.
    void leanTowards(Vec2 pointer) const {
        const float middle = boundsOnCanvas(tip->tip).center().x + kPanelOffset;
        const float spare = (TipPanel::kWidth - panel->size().x) / 2;
        panel->setAnchoredPosition({kPanelOffset + std::clamp(pointer.x - middle, -spare, spare), 0});
    }

    void settle(Ref<Object> main, Ref<Object> details, Vec2 pointer) const {
        Rect area = boundsOnCanvas(main);
        if (details->activeSelf()) {
            standBeside(details, main, area.center().x > pointer.x);
            area = enclosing(area, boundsOnCanvas(details));
        }
        const Rect hand = moved(input().pointerIsFinger() ? kFingerRoom : kCursorRoom, pointer);
        std::optional<Vec2> move = moveClear(area, withHoveredSubject(hand));
        if (!move) move = moveClear(area, hand);
        const Vec2 distance = move.value_or(moveOnto(object(), area));
        moveOnCanvas(main, distance);
        if (details->activeSelf() && !details->isWithin(main)) moveOnCanvas(details, distance);
    }

    Rect withHoveredSubject(Rect area) const {
        const Ref<Object> subject = pointer().hovered();
        const std::optional<Rect> outline = subject ? outlineOf(subject) : std::nullopt;
        if (!outline) return area;
        const auto here = [&](Vec2 corner) {
            return screenToLocal(object(), localToScreen(subject, corner));
        };
        return enclosing(area, Rect::between(here(outline->min()), here(outline->max())));
    }

    /// The shortest move that brings `area` onto the screen and off `taken`, if there is room.
    std::optional<Vec2> moveClear(Rect area, Rect taken) const {
        const Vec2 past = taken.max() - area.min() + 1.0f;
        const Vec2 before = taken.min() - area.max() - 1.0f;
        std::optional<Vec2> best;
        for (Vec2 move : {Vec2{}, Vec2{past.x, 0}, Vec2{before.x, 0}, Vec2{0, past.y}, Vec2{0, before.y}}) {
            move += moveOnto(object(), moved(area, move));
            if (moved(area, move).overlaps(taken)) continue;
            if (!best || glm::length(move) < glm::length(*best)) best = move;
        }
        return best;
    }
};

} // namespace

void buildToolTipScene() {
    const Ref<Object> root = canvas("ToolTipCanvas", order::kTooltip);
    root->add<CanvasGroup>()->catchesPointer = false;
    const Ref<ShopSpellTile> face = addCardFace(root, "CardTooltip");

    const Ref<Tip> tip = root->add<Tip>();
    tip->toolTipForSkill = face;
    tip->tip = box(root, "Tooltip", {anchor::kTop, {}, {kHandleWidth, 0}});
    const Ref<TipPanel> panel = TipPanel::create(tip->tip, "TooltipPanel");
    panel->object()->setActive(true);
    tip->buffs = panel->addRows(kBuffRows, 32);
    tip->skills = panel->addRows(kSkillRows, 40);

    const Ref<TipPanel> details = TipPanel::create(root, "TooltipDetails");
    tip->subTip = details->object();
    tip->subDebuffs = details->addRows(kSubPanelRows, 32);

    const Ref<TooltipKeeper> keeper = root->add<TooltipKeeper>();
    keeper->tip = tip;
    keeper->panel = panel->object();
}

} // namespace vell
