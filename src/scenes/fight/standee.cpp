#include "scenes/fight/standee.h"

#include "combat/friendly_manager.h"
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
/// Game seconds from the start of a play to its first hit.
constexpr float kHeroBlowTime = 0.55f;
constexpr float kUnitBlowTime = 0.9f;
// The moments of a strike, as shares of it.
constexpr float kArrives = 0.4f;
constexpr float kSwings = 0.55f;
constexpr float kHits = 0.64f;
constexpr float kLeaves = 0.85f;
/// How far short of the unit's own dash the figure stops, so that its victim stays in sight.
constexpr float kStandOff = 0.5f;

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
        gilding_ = addPicture(rig_, "Gilding", resources().sprite("UI/gilding"), stageOrder::kUnits + 1);
        flash_ = addPicture(rig_, "Flash", nullptr, stageOrder::kLungingUnit + 2);
        halo_->blend = flash_->blend = Blend::Additive;
        base_->setActive(false);
    }

    Pose pose;

    Ref<Object> addFigure(const Sprite* sprite) const {
        const Ref<Object> figure = addPicture(rig_, "Figure", sprite, stageOrder::kUnits)->object();
        figure->setActive(false);
        return figure;
    }

    /// Of a strike or a cast, in game seconds.
    float playTime() const { return (unit_->isHero() ? kHeroBlowTime : kUnitBlowTime) / kHits; }

    void beginLunge() {
        lunge_ = 0;
        lungeFrom_ = feet_;
        lungeTo_.reset();
    }

    /// Empty unless the figure is yet to swing.
    std::optional<Swing> comingSwing() const {
        if (lunge_ >= kSwings) return std::nullopt;
        return Swing{.position = lungeTo_.value_or(spotBeforeVictim()) - kFeet + Vec3{facing(), 0.2f, 0},
                     .facing = facing(),
                     .delay = (kSwings - lunge_) * playTime()};
    }

    void fall() const {
        if (base_->activeSelf() && figure_) topple(*figure_, -facing());
    }

    void onPointerEnter(const PointerEvent&) override { hovered_ = true; }
    void onPointerExit(const PointerEvent&) override { hovered_ = false; }

    void onLateUpdate() override {
        const bool onStage = unit_->isAlive && !unit_->forRefOnly && unit_->hpBar && unit_->playerManequin;
        if (onStage != base_->activeSelf()) {
            base_->setActive(onStage);
            lunge_ = 1;
            // An illusion that grew into its place would be known at once.
            arrival_ = unit_->isIllusion ? 1 : 0;
            if (onStage) takeFigure();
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

    /// A monster that has joined the party wears its gilt over the iron frame.
    void takeFigure() {
        figure_ = unit_->playerManequin->get<SpriteRenderer>();
        gilding_->setEnabled(unit_->isConvertedEnemy && figure_->sprite->size == gilding_->sprite->size);
    }

    Vec3 spotBeforeVictim() const { return unit_->position() + kFeet - Vec3{facing() * kStandOff, 0, 0}; }

    /// The rules move a unit at a stroke. Only a dash is smoothed: gliding would give illusions away.
    void followUnit() {
        feet_ = unit_->position() + kFeet;
        if (lunge_ < 1) followLunge();
        base_->setPosition(feet_);
        base_->setLocalScale(scale_ * ease::overshoot(arrival_));
        figure_->order = lunge_ < 1 ? stageOrder::kLungingUnit : stageOrder::kUnits;
        gilding_->order = figure_->order + 1;
    }

    /// The unit is home again before its hit lands; the figure stays to be seen dealing it.
    void followLunge() {
        if (!lungeTo_) lungeTo_ = spotBeforeVictim();
        lunge_ += deltaTime() / playTime();
        const Vec3 out = blend(lungeFrom_, *lungeTo_, ease::inOut(lunge_ / kArrives));
        feet_ = blend(out, feet_, ease::inOut(ease::between(lunge_, kLeaves, 1)));
    }

    void showPose() const {
        const float forwards = facing() * glm::sign(object()->localScale().x);
        rig_->setLocalPosition({pose.shift.x * forwards, pose.shift.y, 0});
        rig_->setLocalRotation(fromEuler({0, 0, -pose.lean * forwards}));
        rig_->setLocalScale({1 - pose.stretch / 2, 1 + pose.stretch, 1});
    }

    void showLight() const {
        const float hover = hovered_ ? 0.3f : 0;
        figure_->color = gilding_->color = blend(colors::kWhite, kWound, pose.wound);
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
    Ref<SpriteRenderer> gilding_;
    Ref<SpriteRenderer> halo_;
    Ref<SpriteRenderer> flash_;
    Vec3 feet_{};
    float arrival_ = 0;
    /// The share of the strike that has passed.
    float lunge_ = 1;
    Vec3 lungeFrom_{};
    std::optional<Vec3> lungeTo_;
    bool hovered_ = false;
};

Pose breathing(float t) {
    return {.stretch = 0.016f * std::sin(2 * kPi * t)};
}

Pose striking(float t) {
    const float swing = ease::in(ease::between(t, kSwings, kHits));
    const float drawBack = ease::inOut(t / kSwings) * (1 - swing);
    const float blow = swing * (1 - ease::inOut(ease::between(t, kHits, 1)));
    return {.shift = {0.3f * blow - 0.1f * drawBack, 0.3f * ease::pulse(t / kArrives)},
            .lean = 17 * blow - 13 * drawBack};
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
                       .duration = standee->playTime(),
                       .pose = posing(striking),
                       .events = {{0, [standee] { standee->beginLunge(); }}},
                       .next = "Idle"});
    animator.addState(
        {.name = "Cast", .duration = standee->playTime(), .pose = posing(casting), .next = "Idle"});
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

std::optional<Swing> swingAt(Vec3 position) {
    if (!RunData::friendMngr) return std::nullopt;
    const Ref<Player> hero = RunData::friendMngr->hero();
    std::optional<Swing> nearest;
    for (const PlayerList& side : {hero->livingSide(), hero->livingOpponents()}) {
        for (const Ref<Player> unit : side) {
            const Ref<Standee> standee = unit->sibling<Standee>();
            const std::optional<Swing> swing = standee ? standee->comingSwing() : std::nullopt;
            if (swing && (!nearest || glm::distance(swing->position, position) <
                                          glm::distance(nearest->position, position)))
                nearest = swing;
        }
    }
    return nearest;
}

} // namespace vell
