#include "scenes/fight/floating_texts.h"

#include "combat/dmg_num.h"
#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "scenes/fight/draw_order.h"
#include "scenes/fight/table.h"
#include "scenes/theme/widgets.h"

namespace vell {
namespace {

using namespace theme;

constexpr float kShowTime = 1.1f;
/// The pool shows five texts a second at most, so it never needs more.
constexpr int kPoolSize = 6;
constexpr float kFirstLane = -28;
constexpr float kLaneHeight = 26;
/// From the middle of the screen. A text that starts low would otherwise lie under the table.
constexpr float kLowestText = kTableHeight - Canvas::kDesignSize.y / 2 + 30;

/// Each text has a lane of its own, so that those in quick succession over one unit stay readable.
Ref<DmgNum> addFloatingText(Ref<Object> pool, int lane) {
    const Ref<Object> holder = box(pool, "FloatingText", {});
    holder->setActive(false);
    const Vec2 offset{lane % 2 == 0 ? 18 : -18, kFirstLane - kLaneHeight * lane};
    const Ref<Text> text = label(holder, Type::Number, {}, {anchor::kCenter, offset, {190, 60}});
    // Numbers keep this size; longer notices shrink to fit.
    text->fontSize = 48;
    text->color = colors::kWhite;
    text->outline.width = 3;

    const Ref<DmgNum> number = holder->add<DmgNum>();
    number->text = text;
    number->damageGradient = {Color::hex(0xfff4ec), Color::hex(0xff5f52)};
    number->critGradient = {Color::hex(0xfff6c2), Color::hex(0xff8a1e)};
    number->healGradient = {Color::hex(0xe2ffc4), Color::hex(0x52cf4a)};
    number->manaGradient = {Color::hex(0xd2efff), kMana};
    number->normalGradient = {colors::kWhite, kIvoryDark};
    number->resistGradient = {Color::hex(0xfffbd0), Color::hex(0xf2cf3a)};

    const auto pose = [holder, text, offset](float t) {
        const float lowest = kLowestText - holder->localPosition().y;
        text->object()->setAnchoredPosition({offset.x, std::max(offset.y, lowest)});
        text->object()->setLocalScale(blend(1.5f, 1.0f, ease::out(t / 0.15f)));
        text->color.a = 1 - ease::between(t, 0.7f, 1);
    };
    holder->add<Animator>()->addState({.name = "Float",
                                       .duration = kShowTime,
                                       .pose = pose,
                                       .events = {{1, [number] { number->disableThis(); }}}});
    return number;
}

} // namespace

Ref<DmgNumPool> buildFloatingTexts(Ref<Camera> camera) {
    const Ref<Object> root = Object::create(std::string(DmgNumPool::kObjectName));
    root->add<Canvas>(stageOrder::kFloatingTexts, camera)->fit();
    const Ref<DmgNumPool> pool = root->add<DmgNumPool>();
    for (int lane = 0; lane < kPoolSize; ++lane) pool->dmgNums.push_back(addFloatingText(root, lane));
    return pool;
}

} // namespace vell
