/*
 * Defines the prefabs for the units' bars and status icons and hands them to an AssignBarToUnit on
 * a new object that fills the canvas. A gauge is the same stack of track, pale trail, fill and
 * digits whether it stands alone or is paired in the combined bar. The trail follows the fill by
 * reading its amount in the late update, so code that changes a bar has only the fill and the
 * digits to set.
 */
#include "scenes/fight/unit_bars.h"

#include "combat/players_bars.h"
#include "combat/status_effects.h"
#include "scenes/theme/widgets.h"

namespace vell {
namespace {

using namespace theme;

// The rules enlarge every bar by 1.3, so these lengths are that much below design pixels.
constexpr float kBarWidth = 100;
constexpr float kHpHeight = 17;
constexpr float kManaHeight = 13.5f;
constexpr float kIconSize = 23;
constexpr int kIconsPerRow = 4;
constexpr float kDigitSize = 12.5f;
/// A status icon's count shrinks as far as this to fit a fourth character.
constexpr float kSmallestIconDigitSize = 9;

/// Game seconds in which the pale trail of a loss would cross the whole bar.
constexpr float kTrailTime = 1.2f;

/// Lags behind a bar that falls, to show how much a blow took.
class LossTrail : public Component {
public:
    // Starting from 0 lets the first update lift the trail straight to the fill. From a higher
    // start it would drain as if a blow had just landed.
    LossTrail(Ref<Image> trail, Ref<Image> fill) : trail_(trail), fill_(fill) { trail->fillAmount = 0; }

    void onLateUpdate() override {
        // A fall from 0.8 to 0.5 is trailed for 0.3 * 1.2 = 0.36 seconds. When the fill rises
        // above the trail, max takes the trail up with it at once, so healing shows no trail.
        trail_->fillAmount = std::max(fill_->fillAmount, trail_->fillAmount - deltaTime() / kTrailTime);
    }

private:
    Ref<Image> trail_;
    Ref<Image> fill_;
};

Ref<Text> addDigits(Ref<Object> parent, const Place& place, Vec2 alignment = anchor::kCenter) {
    const Ref<Text> digits = label(parent, Type::Number, {}, place, alignment);
    digits->fontSize = kDigitSize;
    digits->minFontSize = 0;
    digits->outline.width = 1.3f;
    return digits;
}

// The parts of a gauge that show its value. The trail is left out because LossTrail drives it.
struct Gauge {
    Ref<Image> fill;
    Ref<Text> digits;
};

Gauge addGauge(Ref<Object> bar, Color color, Vec2 edge, float height) {
    const Ref<Object> track = picture(bar, "UI/bar_track", {edge, {}, {kBarWidth, height}})->object();
    const Ref<Image> trail = picture(track, "UI/bar_fill", filling(Insets::all(1.5f)), kIvoryDark);
    // Added after the trail and with the same insets, so that it covers the trail up to its own
    // amount and only the lost part shows pale.
    const Ref<Image> fill = picture(track, "UI/bar_fill", filling(Insets::all(1.5f)), color);
    track->add<LossTrail>(trail, fill);
    return {fill, addDigits(track, filling())};
}

void buildCombinedBar(Ref<Object> bar) {
    // The block is 17 + 13.5 - 1 = 29.5 high. The two tracks are pinned to its bottom and top, so
    // they overlap by 1 and leave no gap.
    const Ref<Object> block =
        box(bar, "Gauges", {anchor::kCenter, {0, 3}, {kBarWidth, kHpHeight + kManaHeight - 1}});
    const Gauge mana = addGauge(block, kMana, anchor::kBottom, kManaHeight);
    const Gauge hp = addGauge(block, kHealth, anchor::kTop, kHpHeight);
    hp.digits->fontSize = kDigitSize + 1;

    HPandManaBar& parts = *bar->add<HPandManaBar>();
    parts.hpBarImage = hp.fill;
    parts.hpBarText = hp.digits;
    parts.manaBarImage = mana.fill;
    parts.manaBarText = mana.digits;
}

void buildStatusIcon(Ref<Object> icon) {
    icon->setSize(Vec2{kIconSize});
    StatusEffectHolder& holder = *icon->add<StatusEffectHolder>();
    holder.icon = icon->add<Image>();
    holder.icon->catchesPointer = true;
    // Both numbers get a box as wide as the icon but align to opposite sides, so longer ones grow
    // inward from their corners.
    holder.amtTxt = addDigits(icon, {anchor::kBottomRight, {1, -5}, {kIconSize, 15}}, anchor::kRight);
    holder.barrierTxt = addDigits(icon, {anchor::kTopLeft, {0, 3}, {kIconSize, 15}}, anchor::kLeft);
    holder.barrierTxt->color = Color::hex(0x9fe4ff);
    for (const Ref<Text> digits : {holder.amtTxt, holder.barrierTxt})
        digits->minFontSize = kSmallestIconDigitSize;
}

// Sets neither a size nor a layout, unlike buildIconBar, which sets both but adds no
// StatusEffects.
void buildBuffBar(Ref<Object> bar) {
    bar->add<StatusEffects>()->statusEffectPrefab =
        resources().definePrefab("Fight/StatusIcon", buildStatusIcon);
}

/// Further rows hang down over the standee.
void buildIconBar(Ref<Object> bar) {
    bar->setSize({kBarWidth, kIconSize});
    const Ref<GridLayout> rows = bar->add<GridLayout>(Vec2{kIconSize}, Vec2{2.5f, 3});
    // Four icons of 23 and three gaps of 2.5 take 99.5 of the bar's 100, and a fifth icon starts
    // the next row. The sum has to be checked again when the icon size, the gap or the count
    // changes.
    rows->constraint = GridLayout::Constraint::FixedColumnCount;
    rows->constraintCount = kIconsPerRow;
}

} // namespace

void addBarGenerator(Ref<Object> canvas) {
    AssignBarToUnit& generator =
        *box(canvas, std::string(AssignBarToUnit::kObjectName), filling())->add<AssignBarToUnit>();
    // The returned Gauge is dropped, since this bar has no component to hand the parts to, as the
    // combined bar has.
    generator.HpBarPrefab = resources().definePrefab(
        "Fight/HpBar", [](Ref<Object> bar) { addGauge(bar, kHealth, anchor::kCenter, kHpHeight); });
    generator.ManaBarPrefab = resources().definePrefab(
        "Fight/ManaBar", [](Ref<Object> bar) { addGauge(bar, kMana, anchor::kCenter, kManaHeight); });
    generator.HPandManaBarPrefab = resources().definePrefab("Fight/HPandManaBar", buildCombinedBar);
    generator.BuffBarPrefab = resources().definePrefab("Fight/BuffBar", buildBuffBar);
    generator.DeBuffBarPrefab = resources().definePrefab("Fight/DeBuffBar", buildIconBar);
}

} // namespace vell
