#pragma once

#include "engine/scene/prefab.h"

#include <optional>
#include <string>

namespace vell {

/// The builder of the template "Units/<name>": a `Player` with a standee that breathes at rest, lunges to
/// strike, glows to cast, flinches when hit and topples when it dies. The standee shows only in a fight.
engine::Prefab::Builder unitBuilder(const std::string& path);

/// Where and when a lunging figure will swing at its victim.
struct Swing {
    engine::Vec3 position{};
    /// 1 towards the right of the screen, -1 towards its left.
    float facing = 1;
    /// Game seconds from now.
    float delay = 0;
};

/// The coming swing that is nearest to `position`, if any figure is about to swing.
std::optional<Swing> swingAt(engine::Vec3 position);

} // namespace vell
