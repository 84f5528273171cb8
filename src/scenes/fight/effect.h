#pragma once

#include "engine/animation/particles.h"
#include "engine/scene/prefab.h"
#include "scenes/fight/draw_order.h"
#include "services/prelude.h"

#include <string>
#include <vector>

namespace vell {

/// The definition of an effect template: layers of particles, in world units, drawn as if aimed to the right.
///
/// An effect removes itself when its last particle has died, so one with an endless layer stays. On a flying
/// hit it points along the flight and emits only until it lands.
struct EffectLook {
    /// The solid thing that a flying hit throws, if it has a sprite.
    struct Missile {
        const Sprite* sprite = nullptr;
        /// Degrees a second.
        float spin = 0;

        void read(Fields& fields);
    };

    std::vector<ParticleStyle> layers;
    Missile missile;
    Vec2 offset{};
    int order = stageOrder::kEffects;
    /// The trace of a weapon: it waits for the swing of the figure that is lunging, and shows there.
    bool followsSwing = false;

    void read(Fields& fields);
};

/// The builder of the template "Effects/<name>".
Prefab::Builder effectBuilder(const std::string& path);

/// Furnishes the child of a chain lightning that draws its bolt.
void buildLightningBolt(Ref<Object> bolt);

} // namespace vell
