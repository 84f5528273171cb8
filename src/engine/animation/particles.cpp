/*
 * Emits particles as small birth records and works out their place, size and color afresh whenever
 * they are drawn. Each frame onAnimate turns elapsed time into owed births, and draw passes the
 * living records through quadOf. Dead records may linger in the list, so whatever reads it has to
 * test livesAt.
 */
#include "engine/animation/particles.h"

#include "engine/core/game_time.h"
#include "engine/storage/definition.h"

namespace engine {
namespace {

Vec2 heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

void ParticleStyle::read(Fields& fields) {
    fields.require("sprite", sprite);
    fields.read("blend", blend);
    fields.read("burst", burst);
    fields.read("rate", rate);
    fields.read("duration", duration);
    fields.read("prewarm", prewarm);
    fields.read("trails", trails);
    fields.read("area", area);
    fields.read("lifetime", lifetime);
    fields.read("speed", speed);
    fields.read("direction", direction);
    fields.read("gravity", gravity);
    fields.read("drag", drag);
    fields.read("size", size);
    fields.read("growth", growth);
    fields.read("angle", angle);
    fields.read("spin", spin);
    fields.read("aligned", aligned);
    fields.read("startColor", startColor);
    fields.read("endColor", endColor);
    fields.read("fadeIn", fadeIn);
}

ParticleSystem::ParticleSystem(const ParticleStyle& look)
    : style(look), random_(static_cast<std::int64_t>(identity())) {}

void ParticleSystem::restart() {
    particles_.clear();
    age_ = owed_ = 0;
    fresh_ = true;
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) emitAt(gameTime().now);
}

void ParticleSystem::emitAt(double birthTime) {
    const float lifetime = random_.range(style.lifetime.x, style.lifetime.y);
    // Keeping just a seed is enough, because quadOf repeats the same draws from it on every frame.
    const auto seed = static_cast<std::uint32_t>(random_.range(0, std::numeric_limits<int>::max()));
    particles_.push_back({birthTime, lifetime, seed, style.trails ? object()->position() : Vec3{}});
}

int ParticleSystem::particleCount() const {
    const double now = gameTime().now;
    return static_cast<int>(
        std::count_if(particles_.begin(), particles_.end(), [now](auto& p) { return p.livesAt(now); }));
}

void ParticleSystem::onAnimate() {
    const double now = gameTime().now;
    // The burst waits for the first frame, by which time whoever made the object has placed it.
    if (std::exchange(fresh_, false) && emitting) {
        emit(style.burst);
        // Owes one longest lifetime of births. At a rate of 10 and a lifetime of up to 2 seconds
        // that is 20 particles, which the loop below dates back over the past 2 seconds.
        if (style.prewarm) owed_ = style.rate * style.lifetime.y;
    }
    age_ += deltaTime();
    if (!emitting || (style.duration > 0 && age_ > style.duration)) return;

    owed_ += style.rate * deltaTime();
    if (owed_ < 1) return;
    // The dead are removed only when a birth is due, so the list is not swept on every frame.
    std::erase_if(particles_, [now](const Particle& particle) { return !particle.livesAt(now); });
    while (owed_ >= 1) {
        owed_ -= 1;
        // Spreads births evenly instead of bunching them at the frame. With a rate of 20 and 2.5
        // owed, they are dated 0.075 and 0.025 seconds back, and 0.5 stays owed.
        emitAt(now - owed_ / style.rate);
    }
}

Quad ParticleSystem::quadOf(const Particle& particle) const {
    Random traits(particle.seed);
    const auto within = [&traits](Vec2 bounds) { return traits.range(bounds.x, bounds.y); };
    // The order of the draws from here to the spin is fixed: adding or moving one changes the
    // later traits of each particle.
    const Vec2 birthplace = style.area * Vec2{traits.value() - 0.5f, traits.value() - 0.5f};
    const float direction = within(style.direction);
    const Vec2 launch = heading(direction) * within(style.speed);
    const float size = within(style.size);
    const float angle = within(style.angle);
    const float spin = within(style.spin);

    const auto age = static_cast<float>(gameTime().now - particle.birthTime);
    const float life = age / particle.lifetime;
    const float slowdown = std::exp(-style.drag * age);
    // The distance is the integral of the decaying speed. With a drag of 2, one second carries a
    // particle as far as 0.43 seconds at launch speed, and it never passes 0.5. Without drag the
    // formula would divide by 0, so the plain age is used. Gravity is not slowed.
    const float coasted = style.drag > 0 ? (1 - slowdown) / style.drag : age;
    // The stored world position is converted anew at each drawing, which cancels the object's
    // movement since the birth.
    const Vec2 origin = style.trails ? object()->toLocal(particle.origin) : Vec3{};
    const Vec2 center = origin + birthplace + launch * coasted + style.gravity * (age * age / 2);

    const Vec2 velocity = launch * slowdown + style.gravity * age;
    const float course = style.aligned ? glm::degrees(std::atan2(velocity.y, velocity.x)) : 0;
    // This is half the width, so a size of 4 reaches 2 to either side of the center. The
    // perpendicular below is scaled by the sprite's height over its width.
    const Vec2 right = heading(course + angle + spin * age) * (size * blend(1.0f, style.growth, life) / 2);
    const Vec2 up =
        Vec2{-right.y, right.x} * (style.sprite ? style.sprite->size.y / style.sprite->size.x : 1);

    Color tint = blend(style.startColor, style.endColor, life) * color;
    // With fadeIn at 0.2, a particle at 0.05 of its life has a quarter of its alpha. A fadeIn of 0
    // never gets to the division.
    if (life < style.fadeIn) tint.a *= life / style.fadeIn;
    return {{center - right - up, center - right + up, center + right + up, center + right - up},
            {0, 0, 1, 1},
            tint,
            tint};
}

void ParticleSystem::draw(Painter& painter) {
    const Texture* texture = style.sprite ? style.sprite->texture.get() : nullptr;
    for (const Particle& particle : particles_) {
        if (particle.livesAt(gameTime().now)) painter.paint(texture, quadOf(particle), style.blend);
    }
}

} // namespace engine
