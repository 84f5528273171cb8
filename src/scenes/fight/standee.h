#pragma once

#include "engine/scene/prefab.h"

#include <string>

namespace vell {

/// The builder of the template "Units/<name>": a `Player` with a standee that breathes at rest, lunges to
/// strike, glows to cast, flinches when hit and topples when it dies. The standee shows only in a fight.
engine::Prefab::Builder unitBuilder(const std::string& path);

} // namespace vell
