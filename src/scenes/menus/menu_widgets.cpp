/*
 * Supplies the building blocks that the menu scenes share: drifting motes, additive light, timed
 * motion, link buttons and the hidden hero. `spin` and `enterGently` both go through `animate`,
 * which gives the object an Animator with one state and a pose function. The pose is called with a
 * time that runs from 0 to 1 over the state's duration.
 */
#include "scenes/menus/menu_widgets.h"

#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "run/outside_links.h"

namespace vell {
namespace {

using namespace theme;

void animate(Ref<Object> object, float duration, bool loop, std::function<void(float)> pose) {
    AnimationState state;
    state.name = "Idle";
    state.duration = duration;
    state.loop = loop;
    state.pose = std::move(pose);
    object->add<Animator>()->addState(std::move(state));
}

} // namespace

void addMotes(Ref<Object> parent, Color color, Vec2 area, Vec2 offset) {
    ParticleStyle style;
    style.sprite = resources().sprite("UI/glow");
    style.rate = 7;
    style.prewarm = true;
    style.area = area;
    style.lifetime = {4, 8};
    style.speed = {5, 20};
    style.direction = {50, 130};
    style.size = {7, 18};
    style.startColor = color;
    style.endColor = color.withAlpha(0);
    style.fadeIn = 0.3f;
    box(parent, "Motes", {anchor::kCenter, offset, {}})->add<ParticleSystem>(style);
}

Ref<Image> light(Ref<Object> parent, std::string_view sprite, const Place& place, Color color) {
    const Ref<Image> image = picture(parent, sprite, place, color);
    image->fit = Image::Fit::Stretch;
    image->blend = Blend::Additive;
    return image;
}

// The angle grows evenly with the time, so the jump from 360 back to 0 at the end of a loop can't
// be seen. With a period of 120, the object has turned 90 degrees after 30 seconds.
void spin(Ref<Object> object, float period) {
    animate(object, period, true,
            [object](float t) { object->setLocalRotation(fromEuler({0, 0, 360 * t})); });
}

void enterGently(Ref<Object> object, float delay, float duration, Vec2 from) {
    const Ref<CanvasGroup> group = object->add<CanvasGroup>();
    // Read once, at the call, so put the object in its place first. The pose writes the position
    // itself while it runs.
    const Vec2 home = object->anchoredPosition();
    // The delay is part of the state: delay 0.2 and duration 1.6 give 0.2 / 1.8, so the object
    // waits clear and displaced for the first ninth. The two must not both be zero.
    const float start = delay / (delay + duration);
    animate(object, delay + duration, false, [=](float t) {
        const float arrived = ease::out(ease::between(t, start, 1));
        group->alpha = arrived;
        object->setAnchoredPosition(home + from * (1 - arrived));
    });
}

void addLinkButtons(Ref<Object> parent, const Place& place, std::function<void()> openChat,
                    std::function<void()> openStore) {
    const Ref<Object> links = row(parent, "Links", place, 12)->object();
    if (!addressOf(OutsideLink::ChatInvite).empty())
        button(links, "ChatLink", "links.chat", sized(180, 46))->clicked.connect(std::move(openChat));
    if (!addressOf(OutsideLink::StorePage).empty())
        button(links, "StoreLink", "links.store", sized(180, 46))->clicked.connect(std::move(openStore));
}

Ref<Object> addHiddenHero() {
    const Ref<Object> hero = resources().prefab("Units/warrior")->instantiate();
    hero->setActive(false);
    return hero;
}

} // namespace vell
