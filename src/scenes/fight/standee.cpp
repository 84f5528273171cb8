#include "scenes/fight/standee.h"

#include "combat/player.h"
#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/resources.h"
#include "scenes/fight/draw_order.h"
#include "scenes/theme/theme.h"

namespace vell {
namespace {

/// The rules aim and hang bars from a unit's position, which therefore lies some way up the figure.
constexpr Vec3 kFeet{0, -0.68f, 0};

constexpr float kArrivalTime = 0.3f;
constexpr float kBreathTime = 2.8f;
constexpr float kToppleTime = 0.6f;
/// A dash, there and back, is over within this time.
constexpr float kLungeTime = 1.1f;
/// How fast the figure catches up with a unit that has dashed, per second.
constexpr float kLungeSharpness = 20;

constexpr Color kWound = Color::hex(0xff6a5a);

float scaleOf(UnitSize size) {
    switch (size) {
    case UnitSize::small: return 0.82f;
    case UnitSize::large: return 1.1f;
    case UnitSize::boss: return 0.96f; // Their pictures are larger already.
    case UnitSize::normal: break;
    }
    return 0.98f;
}

Ref<SpriteRenderer> addPicture(Ref<Object> parent, std::string name, const Sprite* sprite, int order,
                               Vec2 pivot = anchor::kBottom) {
    const Ref<SpriteRenderer> picture =
        Object::create(std::move(name), parent)->add<SpriteRenderer>(sprite, order);
    picture->pivot = pivot;
    return picture;
}

/// Leaves a copy of the figure on the stage to fall over, because a fallen ally itself is taken off at once.
void topple(const SpriteRenderer& figure, float backwards) {
    const Ref<SpriteRenderer> fallen = addPicture(nullptr, "Fallen", figure.sprite, stageOrder::kUnits - 1);
    const Ref<Object> body = fallen->object();
    body->setPosition(figure.object()->position());
    body->setLocalScale(figure.object()->worldScale());
    const auto pose = [=](float t) {
        body->setRotation(fromEuler({0, 0, -backwards * 86 * ease::in(t / 0.8f)}));
        fallen->color = blend(kWound, theme::kIronLight, 3 * t).withAlpha(1 - ease::between(t, 0.7f, 1));
    };
    body->add<Animator>()->addState({.name = "Topple",
                                     .duration = kToppleTime,
                                     .pose = pose,
                                     .events = {{1, [body] { body->destroy(); }}}});
}

/// How the figure stands at one moment, as if it faced right.
struct Pose {
    /// World units.
    Vec2 shift{};
    /// Degrees forwards.
    float lean = 0;
    /// How much taller, and thinner, than at rest.
    float stretch = 0;
    float wound = 0;
    float glow = 0;
};

class Standee : public Component {
public:
    Standee(Ref<Player> unit, const Sprite& shape, float scale) : unit_(unit), scale_(scale) {
        const Vec2 size = shape.size / kPixelsPerUnit;
        base_ = Object::create("Standee", unit->object());
        const Ref<SpriteRenderer> shadow = addPicture(base_, "Shadow", resources().sprite("UI/shadow"),
                                                      stageOrder::kShadows, anchor::kCenter);
        shadow->object()->setLocalScale({size.x * 0.75f, 1, 1});

        rig_ = Object::create("Rig", base_);
        halo_ = addPicture(rig_, "Halo", resources().sprite("UI/glow"), stageOrder::kShadows + 1,
                           anchor::kCenter);
        halo_->object()->setLocalPosition({0, size.y / 2, 0});
        halo_->object()->setLocalScale({size * 1.25f, 1});
        flash_ = addPicture(rig_, "Flash", nullptr, stageOrder::kLungingUnit + 1);
        halo_->blend = flash_->blend = Blend::Additive;
        base_->setActive(false);
    }

    Pose pose;

    Ref<Object> addFigure(const Sprite* sprite) const {
        const Ref<Object> figure = addPicture(rig_, "Figure", sprite, stageOrder::kUnits)->object();
        figure->setActive(false);
        return figure;
    }

    void beginLunge() { lungeLeft_ = kLungeTime; }

    void fall() const {
        if (base_->activeSelf() && figure_) topple(*figure_, -facing());
    }

    void onPointerEnter(const PointerEvent&) override { hovered_ = true; }
    void onPointerExit(const PointerEvent&) override { hovered_ = false; }

    void onLateUpdate() override {
        const bool onStage = unit_->isAlive && !unit_->forRefOnly && unit_->hpBar && unit_->playerManequin;
        if (onStage != base_->activeSelf()) {
            base_->setActive(onStage);
            lungeLeft_ = 0;
            // An illusion that grew into its place would be known at once.
            arrival_ = unit_->isIllusion ? 1 : 0;
            if (onStage) figure_ = unit_->playerManequin->get<SpriteRenderer>();
        }
        if (!onStage) return;
        arrival_ += deltaTime() / kArrivalTime;
        followUnit();
        showPose();
        showLight();
    }

private:
    /// 1 towards the right of the screen, -1 towards its left.
    float facing() const { return unit_->isPlainEnemy() ? -1 : 1; }

    /// The rules move a unit at a stroke. Only a dash is smoothed: gliding would give illusions away.
    void followUnit() {
        const Vec3 goal = unit_->position() + kFeet;
        lungeLeft_ -= deltaTime();
        feet_ = lungeLeft_ > 0 ? blend(goal, feet_, std::exp(-kLungeSharpness * deltaTime())) : goal;
        base_->setPosition(feet_);
        base_->setLocalScale(scale_ * ease::overshoot(arrival_));
        figure_->order = lungeLeft_ > 0 ? stageOrder::kLungingUnit : stageOrder::kUnits;
    }

    void showPose() const {
        const float forwards = facing() * glm::sign(object()->localScale().x);
        rig_->setLocalPosition({pose.shift.x * forwards, pose.shift.y, 0});
        rig_->setLocalRotation(fromEuler({0, 0, -pose.lean * forwards}));
        rig_->setLocalScale({1 - pose.stretch / 2, 1 + pose.stretch, 1});
    }

    void showLight() const {
        const float hover = hovered_ ? 0.3f : 0;
        figure_->color = blend(colors::kWhite, kWound, pose.wound);
        halo_->color = theme::kGiltLight.withAlpha(std::max(pose.glow, hover));
        const float flash = std::max({0.6f * ease::in(pose.wound), pose.glow / 3, hover / 3});
        flash_->sprite = flash > 0 ? figure_->sprite : nullptr;
        flash_->color = colors::kWhite.withAlpha(flash);
    }

    Ref<Player> unit_;
    float scale_;
    Ref<Object> base_;
    Ref<Object> rig_;
    Ref<SpriteRenderer> figure_;
    Ref<SpriteRenderer> halo_;
    Ref<SpriteRenderer> flash_;
    Vec3 feet_{};
    float arrival_ = 0;
    float lungeLeft_ = 0;
    bool hovered_ = false;
};

Pose breathing(float t) {
    return {.stretch = 0.016f * std::sin(2 * kPi * t)};
}

Pose striking(float t) {
    const float drawBack = ease::pulse(ease::between(t, 0, 0.35f));
    const float blow = ease::pulse(ease::between(t, 0.25f, 1));
    return {.shift = {0.1f * blow - 0.45f * (1 - ease::in(t)), 0.25f * drawBack},
            .lean = 16 * blow - 10 * drawBack};
}

Pose casting(float t) {
    const float height = ease::pulse(t);
    return {.shift = {0, 0.16f * height}, .stretch = 0.04f * height, .glow = height};
}

Pose flinching(float t) {
    const float force = 1 - ease::out(t);
    return {.shift = {-0.25f * force, 0},
            .lean = -9 * force * std::cos(3 * kPi * t),
            .stretch = -0.07f * force,
            .wound = 1 - t};
}

void animate(Ref<Player> unit, Ref<Standee> standee) {
    const auto posing = [standee](Pose (*poseAt)(float)) {
        return [standee, poseAt](float t) { standee->pose = poseAt(t); };
    };
    // No two neighbours breathe in step.
    const float breathTime =
        kBreathTime * Random(static_cast<std::int64_t>(unit->identity())).range(0.85f, 1.15f);

    Animator& animator = *unit->object()->add<Animator>();
    animator.addState({.name = "Idle", .duration = breathTime, .pose = posing(breathing), .loop = true});
    animator.addState({.name = "Atk1",
                       .duration = 0.55f,
                       .pose = posing(striking),
                       .events = {{0, [standee] { standee->beginLunge(); }}},
                       .next = "Idle"});
    animator.addState({.name = "Cast", .duration = 0.85f, .pose = posing(casting), .next = "Idle"});
    animator.addState({.name = "Hurt", .duration = 0.35f, .pose = posing(flinching), .next = "Idle"});
    animator.addState(
        {.name = "Death",
         .duration = kToppleTime,
         .events = {{0, [standee] { standee->fall(); }}, {0.8f, [unit] { unit->createDeathPoof(); }}}});
}

void buildUnit(Ref<Object> object, Unit* kind) {
    const Ref<Player> unit = Player::furnish(object, kind);
    const float scale = scaleOf(kind->body.size);
    const Ref<Standee> standee = object->add<Standee>(unit, *kind->sprite, scale);
    animate(unit, standee);

    for (const Sprite* sprite : kind->body.playerManequins)
        unit->playerManequins.push_back(standee->addFigure(sprite));
    for (const Sprite* sprite : kind->body.allyManequins)
        unit->allyManequins.push_back(standee->addFigure(sprite));
    // The figure of every unit for which no class is chosen.
    unit->playerManequin = standee->addFigure(kind->sprite);
    unit->playerManequin->setActive(unit->playerManequins.empty() && unit->allyManequins.empty());

    const Vec2 size = kind->sprite->size * (scale / kPixelsPerUnit);
    object->add<BoxCollider>(Vec3{size, 0.2f}, kFeet + Vec3{0, size.y / 2, 0});
}

} // namespace

Prefab::Builder unitBuilder(const std::string& path) {
    // Through a skill that summons its own kind, the definition may still be half read here.
    Unit* kind = resources().load<Unit>(path);
    return [kind](Ref<Object> object) { buildUnit(object, kind); };
}

} // namespace vell
