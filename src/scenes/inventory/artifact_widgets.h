#pragma once

/// Artifact slots, and the rows of them in which artifacts are offered. The holders of a row are named after
/// it and numbered from 0.

#include "run/choose_artifacts.h"
#include "scenes/theme/widgets.h"

namespace vell {

inline constexpr Vec2 kArtifactSlotSize{88, 88};

/// Furnishes an `ArtifactHolder` whose picture fills it, for the top bar.
void buildArtifactIcon(Ref<Object> holder);

/// A title, a row of `count` holders that are picked by a click, and a description, from top to bottom.
/// It needs a height of about 240.
Ref<ChooseArtifacts> artifactPicker(Ref<Object> parent, const std::string& name, const theme::Place& place,
                                    int count);

/// A shop's row of `count` holders along the top of `place`, each with its buy button ("<name>0Price") below.
Ref<ChooseArtifacts> artifactShelf(Ref<Object> parent, const std::string& name, const theme::Place& place,
                                   int count);

} // namespace vell
