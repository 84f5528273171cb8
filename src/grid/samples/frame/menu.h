#pragma once

#include "grid/samples/frame/gui.h"

namespace samples {

inline constexpr std::string_view kMenuScene = "Menu";
/// The button, in the bottom right corner of every sample, that leads back to the menu. So does Escape.
inline constexpr const char* kBackButton = "Back to the menu";

/// Defines the menu's scene and one for each sample, and makes the interface that they share.
Ref<Gui> defineSamples();

} // namespace samples
