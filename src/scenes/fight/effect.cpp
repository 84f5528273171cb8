/*
 * Turns effect definitions into living effects and draws the bolt of chain lightning. A definition
 * is loaded into an EffectLook, effectBuilder wraps it in a template builder, and the Effect
 * component makes child objects from its layers and missile. Effect then counts down and destroys
 * its object, but waits for a swing or a flying Projectile first where there is one. LightningBolt
 * works apart from this and takes its points from the AbilityOnCast above it whenever it is drawn.
 */
#include "scenes/fight/effect.h"

#include "combat/ability_on_cast.h"
#include "combat/projectile.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/resources.h"
#include "scenes/fight/standee.h"

#include <limits>

namespace vell {
namespace {

// Subtracting frame times from infinity leaves infinity, so a countdown that starts here does not
// run out.
constexpr float kForever = std::numeric_limits<float>::infinity();

class Effect : public Component {
public:
    explicit Effect(const EffectLook& look) : look_(look) {}

    void onCreate() override {
        if (look_.followsSwing) {
            // Keeps onLateUpdate from destroying the object while it still waits for the swing;
            // show replaces the value later.
            timeLeft_ = kForever;
        } else {
            show();
        }
    }

    // Only now has a card had the chance to arm it.
    void onStart() override {
        hit_ = sibling<Projectile>();
        if (look_.followsSwing) {
            start(showAtSwing());
        } else if (hit_ && !hit_->instantTransfer) {
            flying_ = true;
            const Vec3 course = hit_->endingPos - hit_->startingPos;
            // The art points right, so the angle of the course is the whole rotation: a course of
            // (0, 2) gives 90 degrees and (-3, 0) gives 180.
            object()->setRotation(fromEuler({0, 0, glm::degrees(std::atan2(course.y, course.x))}));
        } else if (object()->position().x < 0) {
            // Blows reach the party from the right.
            object()->setLocalScale({-1, 1, 1});
        }
    }

    // While the Projectile moves, the countdown stands still and the missile spins. On the first
    // update after that, land runs once and sets a new countdown, which then runs as for any other
    // effect.
    void onLateUpdate() override {
        // However short the effect, it must not take a hit with it that has yet to land.
        if (hit_ && hit_->moveProjectile) return spinMissile();
        if (flying_) land();
        timeLeft_ -= deltaTime();
        if (timeLeft_ < 0) object()->destroy();
    }

private:
    void show() {
        timeLeft_ = 0;
        for (const ParticleStyle& style : look_.layers) {
            addPart("Particles")->add<ParticleSystem>(style)->order = look_.order;
            // A layer that emits at a rate without a set duration does not stop by itself. With a
            // rate of 0 and a duration of 0 it is a burst and lasts one lifetime.
            const bool endless = style.rate > 0 && style.duration == 0;
            afterglow_ = std::max(afterglow_, style.lifetime.y);
            // The longest layer decides. One that emits for 0.3 seconds with particles living up
            // to 0.5 needs 0.8; afterglow_ keeps just the 0.5, for use after a landing.
            timeLeft_ = std::max(timeLeft_, endless ? kForever : style.duration + style.lifetime.y);
        }
        if (look_.missile.sprite) {
            missile_ = addPart("Missile");
            // One step above the particles, so the trail does not cover the missile.
            missile_->add<SpriteRenderer>(look_.missile.sprite, look_.order + 1);
        }
    }

    Routine showAtSwing() {
        // A unit's figure sets out a frame after its play has begun.
        co_await nextFrame();
        // If no figure is swinging, the effect keeps its place and shows without delay, so a hit
        // still has its trace.
        if (const std::optional<Swing> swing = swingAt(object()->position())) {
            object()->setPosition(swing->position);
            object()->setLocalScale({swing->facing, 1, 1});
            co_await seconds(swing->delay);
        }
        show();
    }

    Ref<Object> addPart(std::string name) const {
        const Ref<Object> part = Object::create(std::move(name), object());
        part->setLocalPosition({look_.offset, 0});
        return part;
    }

    void spinMissile() const {
        if (missile_)
            missile_->setLocalRotation(fromEuler({0, 0, look_.missile.spin * deltaTime()}) *
                                       missile_->localRotation());
    }

    void land() {
        flying_ = false;
        // Replaces whatever countdown show had set, even an infinite one: once the layers stop
        // emitting, the last particles need just their longest lifetime.
        timeLeft_ = afterglow_;
        if (missile_) missile_->setActive(false);
        for (const Ref<ParticleSystem> layer : object()->getAllInChildren<ParticleSystem>())
            layer->emitting = false;
    }

    // A reference, not a copy, so the loaded definition must outlive every effect made from it.
    const EffectLook& look_;
    Ref<Projectile> hit_;
    bool flying_ = false;
    Ref<Object> missile_;
    float timeLeft_ = 0;
    float afterglow_ = 0;
};

/// Draws the `line` of the ability above it as a bolt that crackles.
class LightningBolt : public Drawable {
public:
    void draw(Painter& painter) override {
        const std::array<Vec2, 3>& line = object()->getInParent<AbilityOnCast>()->line;
        // The seed changes 24 times a second, so the bolt keeps its shape between steps at any
        // frame rate. At 1.00 and at 1.04 seconds the seed is 24 and the kinks are the same.
        Random jitter(static_cast<std::int64_t>(gameTime().now * kShapesPerSecond));
        drawJump(painter, line[0], line[1], jitter);
        drawJump(painter, line[1], line[2], jitter);
    }

private:
    static constexpr float kShapesPerSecond = 24;
    static constexpr float kKinksPerUnit = 3;
    static constexpr float kKinkSize = 0.28f;
    static constexpr Vec2 kAboveFeet{0, 0.6f};

    void drawJump(Painter& painter, Vec2 from, Vec2 to, Random& jitter) const {
        // A jump of 2.5 units gives 7.5, rounded up to 8 strokes. If both points coincide the
        // count is 0, so the loop is skipped and nothing is divided by it.
        const int kinks = ceilToInt(glm::distance(from, to) * kKinksPerUnit);
        // Changes world points into local ones and lifts them: subtracting this origin adds 0.6 to
        // the height, so the bolt runs above the feet.
        const Vec2 origin = Vec2{object()->position()} - kAboveFeet;
        Vec2 last = from - origin;
        for (int kink = 1; kink <= kinks; ++kink) {
            Vec2 next = blend(from, to, static_cast<float>(kink) / kinks) - origin;
            // The last point is left alone, so the bolt ends exactly on its target and the second
            // jump starts where the first stopped.
            if (kink < kinks) next.y += jitter.range(-kKinkSize, kKinkSize);
            // A wide, half-transparent blue stroke makes the glow and a thin white one the core.
            drawStroke(painter, last, next, 0.11f, Color::hex(0x5aa8ff, 0.45f));
            drawStroke(painter, last, next, 0.03f, colors::kWhite);
            last = next;
        }
    }

    static void drawStroke(Painter& painter, Vec2 from, Vec2 to, float halfWidth, Color tint) {
        const Vec2 along = glm::normalize(to - from);
        // Along turned by a quarter: (1, 0) becomes (0, 1), so the quad reaches halfWidth to both
        // sides of the line. The two ends must differ, or there is no direction to normalize.
        const Vec2 side = Vec2{-along.y, along.x} * halfWidth;
        painter.paint(nullptr, {{from - side, from + side, to + side, to - side}, {0, 0, 1, 1}, tint, tint},
                      Blend::Additive);
    }
};

} // namespace

void EffectLook::Missile::read(Fields& fields) {
    fields.require("sprite", sprite);
    fields.read("spin", spin);
}

void EffectLook::read(Fields& fields) {
    fields.require("layers", layers);
    fields.read("missile", missile);
    fields.read("offset", offset);
    fields.read("order", order);
    fields.read("followsSwing", followsSwing);
}

Prefab::Builder effectBuilder(const std::string& path) {
    // Loaded once, when the builder is made; the effects built from it share this definition.
    const EffectLook* look = resources().load<EffectLook>(path);
    return [look](Ref<Object> effect) { effect->add<Effect>(*look); };
}

void buildLightningBolt(Ref<Object> bolt) {
    bolt->add<LightningBolt>()->order = stageOrder::kEffects;
}

} // namespace vell
