#pragma once

#include "engine/core/random.h"
#include "engine/render/drawable.h"

#include <vector>

namespace engine {

class Fields;

/// What a particle system emits. A `Vec2` of bounds is drawn from for each particle; lengths are in the
/// units of the system's object.
struct ParticleStyle {
    const Sprite* sprite = nullptr;
    Blend blend = Blend::Additive;
    /// Particles at the moment the system is shown.
    int burst = 0;
    /// Particles a second, for `duration` seconds or for ever when that is 0.
    float rate = 0;
    float duration = 0;
    /// Begins as if it had long been emitting.
    bool prewarm = false;
    /// Particles stay where they were born when the object moves.
    bool trails = false;
    /// The box around the object in which particles are born.
    Vec2 area{};
    Vec2 lifetime{1, 1};
    Vec2 speed{};
    /// Degrees counter-clockwise from the right.
    Vec2 direction{0, 360};
    Vec2 gravity{};
    float drag = 0;
    Vec2 size{1, 1};
    /// The size at the end of its life, as a multiple.
    float growth = 1;
    Vec2 angle{};
    Vec2 spin{};
    /// Turns each particle to point where it flies.
    bool aligned = false;
    Color startColor;
    Color endColor = colors::kWhite.withAlpha(0);
    /// The share of its life over which a particle fades in.
    float fadeIn = 0;

    void read(Fields& fields);
};

/// Emits and draws particles, in the world or under a canvas. It has a generator of its own, so it never
/// changes what the rules roll.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(const ParticleStyle& look = {});

    ParticleStyle style;
    /// Particles already born live on when this is cleared.
    bool emitting = true;

    void emit(int count);
    /// Clears the particles and begins again with the burst.
    void restart();
    int particleCount() const;

    void onEnable() override { restart(); }
    void onAnimate() override;
    void draw(Painter& painter) override;

private:
    /// Its whole flight follows from its birth, so nothing is computed unless it is drawn.
    struct Particle {
        double birthTime;
        float lifetime;
        std::uint32_t seed;
        Vec3 origin;

        bool livesAt(double time) const { return time - birthTime < lifetime; }
    };

    void emitAt(double birthTime);
    Quad quadOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    Random random_;
    float age_ = 0;
    float owed_ = 0;
    bool fresh_ = true;
};

} // namespace engine
