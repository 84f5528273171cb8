/*
 * Adds three effects to objects: a pop-in by scale and opacity, turning rays of light, and star
 * particles. Each function attaches a component that runs by itself from then on, so callers keep
 * nothing. The pop-in and the rays go by real time.
 */
#include "scenes/theme/celebration.h"

#include "engine/animation/easing.h"
#include "engine/animation/particles.h"
#include "scenes/theme/widgets.h"

namespace vell::theme {
namespace {

class PopIn : public Component {
public:
    PopIn(Ref<CanvasGroup> group, float delay) : group_(group), delay_(delay) {}

    // Starting again at a negative age on each enable repeats the effect and puts the delay before
    // it. With a delay of 0.1 the whole takes 0.38 seconds.
    void onEnable() override { pose(-delay_); }
    void onLateUpdate() override {
        // The last step may carry the age past the end. After that the scale and the opacity are
        // no longer written.
        if (age_ < kDuration) pose(age_ + gameTime().realDelta);
    }

private:
    static constexpr float kDuration = 0.28f;
    static constexpr float kStartScale = 0.8f;

    void pose(float age) {
        age_ = age;
        const float t = age / kDuration;
        // Runs at twice the pace of the scale, so the object is opaque after 0.14 seconds, while
        // it is still growing.
        group_->alpha = ease::out(2 * t);
        object()->setLocalScale(kStartScale + (1 - kStartScale) * ease::overshoot(t));
    }

    Ref<CanvasGroup> group_;
    float delay_;
    float age_ = 0;
};

class Rays : public Drawable {
public:
    explicit Rays(float radius) : glow_(resources().sprite("UI/glow")), radius_(radius) {}

    void draw(Painter& painter) override {
        const Texture* light = glow_->texture.get();
        const Vec2 core{radius_ * 0.7f};
        painter.paint(light, Quad::of(Rect::between(-core, core), color), Blend::Additive);

        // Faint where they all meet, or their sum would outshine whatever stands before them.
        const Color root = color.withAlpha(color.a * 0.15f);
        // With the opacity of 0.4 that rays() sets, a ray goes from 0.06 at the root to 0.96 at
        // the tip.
        const Color tipColor = color.withAlpha(color.a * 2.4f);
        // The remainder is taken in double before the cast, so the turning stays smooth however
        // large the time has grown.
        const auto turn = static_cast<float>(std::fmod(gameTime().realNow / kSecondsPerTurn, 1));
        for (int ray = 0; ray < kCount; ++ray) {
            const float angle = 2 * kPi * (turn + static_cast<float>(ray) / kCount);
            // Long and short rays alternate, which closes without a seam only while kCount is
            // even.
            const Vec2 tip = Vec2{std::cos(angle), std::sin(angle)} * radius_ * (ray % 2 == 0 ? 1.3f : 0.95f);
            // At right angles to the ray, to both sides, so a ray is 0.14 times as wide as it is
            // long.
            const Vec2 side = Vec2{tip.y, -tip.x} * 0.07f;
            painter.paint(light, {{-side, tip - side, tip + side, side}, kUpperHalf, root, tipColor},
                          Blend::Additive);
        }
    }

private:
    static constexpr int kCount = 16;
    static constexpr double kSecondsPerTurn = 45;
    static constexpr Rect kUpperHalf{0, 0.5f, 1, 0.5f};

    const Sprite* glow_;
    float radius_;
};

} // namespace

void popInWhenShown(Ref<Object> object, float delay) {
    object->add<PopIn>(object->add<CanvasGroup>(), delay);
}

void rays(Ref<Object> parent, Vec2 offset, float radius, Color color) {
    box(parent, "Rays", {.offset = offset})->add<Rays>(radius)->color = color.withAlpha(0.4f);
}

// Nearly everything scales with the reach: 240 gives 40 stars at once from an area of 96 by 36, at
// speeds from 120 to 480. A reach below 6 gives no burst.
void sparkles(Ref<Object> parent, Vec2 offset, float reach, Color color) {
    ParticleStyle style;
    style.sprite = resources().sprite("Particles/star");
    style.burst = static_cast<int>(reach / 6);
    style.rate = 6;
    style.area = {reach * 0.4f, reach * 0.15f};
    style.lifetime = {0.9f, 1.9f};
    style.speed = {reach * 0.5f, reach * 2};
    style.drag = 2;
    style.gravity = {0, reach * 0.25f};
    style.size = {10, 26};
    style.growth = 0.4f;
    style.spin = {-160, 160};
    style.startColor = color;
    style.endColor = color.withAlpha(0);
    box(parent, "Sparkles", {.offset = offset})->add<ParticleSystem>(style);
}

} // namespace vell::theme
