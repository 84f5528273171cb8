#pragma once

#include "engine/core/math.h"

#include <filesystem>
#include <string>

namespace engine {

class ComputeDevice;
class Input;
struct Sprite;

enum class ScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

/// The screen, as the game sees it. This base class shows nothing and only remembers what it is told, which
/// is all that tests and the bot need; `Window` is the real one.
class Display {
public:
    explicit Display(Vec2i size = {1280, 720}) : size_(size) {}
    virtual ~Display() = default;

    /// In pixels; never empty.
    Vec2i size() const { return size_; }
    virtual void resize(Vec2i size) { size_ = size; }

    ScreenMode mode() const { return mode_; }
    virtual void setMode(ScreenMode mode) { mode_ = mode; }

    /// Replaces the system's cursor with a picture that the game draws. The hot spot counts from its top
    /// left.
    virtual void setCursor(const Sprite* /*picture*/, Vec2 /*hotSpot*/) {}
    virtual void confineCursor(bool /*confined*/) {}

    /// Writes the next frame drawn to a PNG file.
    virtual void captureScreenshot(const std::filesystem::path& /*file*/) {}
    virtual void openLink(const std::string& /*address*/) {}

    /// Null when nothing is drawn.
    virtual ComputeDevice* compute() { return nullptr; }

    /// For the engine: reports what the player did. False when they have closed the window.
    virtual bool pollEvents(Input& /*input*/) { return true; }
    /// For the engine: draws the loaded scenes and shows the frame.
    virtual void draw() {}

protected:
    Vec2i size_;
    ScreenMode mode_ = ScreenMode::Windowed;
};

Display& display();

inline Vec2 screenSize() {
    return display().size();
}

} // namespace engine
