/*
 * Builds the slots, the sweep line and the flying spark of the fight's table out of images and
 * particle systems, and lights the slots that a dragged card may go to. Builders are registered by
 * name through definePrefab, and the template functions hand out the prefab. The two halves meet
 * in one child object: a slot is built with a hidden hint, which the late update finds by name and
 * switches on or off. That pass takes its slots from RunData::fill.
 */
#include "scenes/fight/table_pieces.h"

#include "engine/animation/particles.h"
#include "engine/input/pointer.h"
#include "scenes/theme/widgets.h"
#include "services/run_data.h"
#include "services/ui_behaviours.h"
#include "tiles/bezier_path.h"
#include "tiles/fill.h"
#include "tiles/grid_gem.h"
#include "tiles/item.h"

namespace vell {
namespace {

using namespace theme;

constexpr std::string_view kHintName = "DropHint";
constexpr Color kGemLight = Color::hex(0x7ff5e0);
constexpr float kSparkLifetime = 1.2f;

// Puts the system on a child object of its own, so that one parent can carry several, as the spark
// does with its head and trail. Rate and burst are left to the caller; the lifetime and growth set
// here are defaults that a caller may overwrite.
Ref<ParticleSystem> addSparkles(Ref<Object> parent, std::string_view sprite, Color color, Vec2 size) {
    const Ref<ParticleSystem> particles = box(parent, "Sparkles", {})->add<ParticleSystem>();
    particles->style.sprite = resources().sprite(sprite);
    particles->style.startColor = color;
    particles->style.endColor = color.withAlpha(0);
    particles->style.size = size;
    particles->style.lifetime = {0.3f, 0.5f};
    particles->style.growth = 0.3f;
    return particles;
}

void buildSlot(Ref<Object> slot) {
    slot->setSize({kSlotSize, kSlotSize});
    slot->add<Image>(resources().sprite("UI/slot"))->catchesPointer = true;
    slot->add<SlotData>();
    const Ref<Object> hint = picture(slot, "UI/slot_glow", filling())->object();
    // DropHints looks the hint up by this name and uses the result unchecked, so a slot in its
    // list must have such a child.
    hint->name = kHintName;
    hint->setActive(false);
}

void buildGridSlot(Ref<Object> slot) {
    buildSlot(slot);
    const Ref<GridGem> marker = slot->add<GridGem>();
    marker->gem = picture(slot, "UI/gem", {anchor::kBottom, {0, -7}, {18, 18}});
    marker->defaultColor = kGemLight;
    marker->disabledColor = kIron;
    marker->particles = addSparkles(marker->gem->object(), "Particles/star", kGemLight, {8, 14});
    marker->particles->style.rate = 8;
    marker->particles->style.speed = {14, 36};
}

void buildSweep(Ref<Object> row) {
    // The line is 24 taller than a slot, while its dots spring from an area of just the slot's
    // height.
    const Ref<Object> line = picture(row, "UI/sweep", sized(40, 104))->object();
    row->add<Slider>()->handle = line;

    ParticleStyle& trail = addSparkles(line, "Particles/dot", kGiltLight, {6, 13})->style;
    trail.rate = 50;
    trail.trails = true;
    trail.area = {4, kSlotSize};
    trail.speed = {4, 18};
}

void buildSparkLanding(Ref<Object> landing) {
    // The particles live 0.5 at most, so both bursts have faded before the object goes at 1.2.
    landing->add<TimedDestroy>(kSparkLifetime);
    ParticleStyle& ring = addSparkles(landing, "Particles/ring", kGiltLight, {36, 36})->style;
    ring.burst = 1;
    ring.growth = 2.6f;
    ParticleStyle& stars = addSparkles(landing, "Particles/star", kGiltLight, {10, 20})->style;
    stars.burst = 10;
    stars.speed = {70, 170};
    stars.drag = 4;
}

void buildSpark(Ref<Object> spark) {
    spark->add<TimedDestroy>(kSparkLifetime);
    spark->add<DoBezierPath>()->endFx = resources().definePrefab("Table/SparkLanding", buildSparkLanding);

    ParticleStyle& head = addSparkles(spark, "UI/glow", kGiltLight, {44, 52})->style;
    head.rate = 40;
    // At a rate of 40 and a life of 0.1 about 4 glows exist at once, which keeps the head compact
    // while the trail's stars live longer.
    head.lifetime = {0.1f, 0.1f};
    ParticleStyle& trail = addSparkles(spark, "Particles/star", kGilt, {12, 24})->style;
    trail.rate = 90;
    trail.trails = true;
    trail.speed = {0, 30};
}

} // namespace

const Prefab* slotTemplate() {
    return resources().definePrefab("Table/Slot", buildSlot);
}

const Prefab* gridSlotTemplate() {
    return resources().definePrefab("Table/GridSlot", buildGridSlot);
}

const Prefab* sweepTemplate() {
    return resources().definePrefab("Table/Sweep", buildSweep);
}

const Prefab* sparkTemplate() {
    return resources().definePrefab("Table/Spark", buildSpark);
}

void DropHints::onLateUpdate() {
    const Ref<Item> card = pointer().dragged() ? pointer().dragged()->get<Item>() : nullptr;
    const bool isCarrying = card && card->isDragged();
    // The exchange stores the new state and yields the old one, so the pass is skipped only if no
    // card is carried now and none was before. The first pass after a drop still runs, and with
    // isCarrying false it turns the hints off.
    if (!std::exchange(showing_, isCarrying) && !isCarrying) return;

    // Swings between 0.55 and 0.85, with one beat in about 1.26 seconds.
    const float pulse = 0.7f + 0.15f * std::sin(static_cast<float>(gameTime().realNow) * 5);
    const Ref<Object> under = pointer().hovered();
    for (const Ref<SlotData> slot : RunData::fill->slots) {
        const Ref<Object> hint = slot->object()->findChild(kHintName);
        hint->setActive(isCarrying && slot->accepts(*card));
        // The colour is set on refused slots too, but it shows only where the hint is active.
        const bool isAimedAt = under && under->isWithin(slot->object());
        hint->get<Image>()->color = isAimedAt ? kGood : kGilt.withAlpha(pulse);
    }
}

} // namespace vell
