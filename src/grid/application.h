#pragma once

namespace Mosa::Application {

/// A tool that edits scenes without running them clears this. Configurations then load as soon as they are
/// enabled, and snippets run at once instead of on a timer.
inline bool isPlaying = true;

} // namespace Mosa::Application
