#pragma once

#include "engine/platform/display.h"
#include "engine/render/bitmap.h"
#include "engine/render/frame_stats.h"

#include <memory>
#include <vector>

struct SDL_Window;

namespace engine {

class EventTranslator;
class Framebuffer;
class GlWindow;
class Renderer;

struct WindowOptions {
    std::string title;
    Vec2i size{1280, 720};
    /// Shows nothing, takes no input and needs no display: draws into a framebuffer of its own, of any size.
    bool offscreen = false;
    /// Draws only for `captureScreenshot` and `readPixels`, so that a scripted game keeps its speed.
    bool drawOnDemand = false;
    /// Goes straight to OpenGL ES, which is otherwise the second choice.
    bool preferEs = false;
};

/// The real screen: a resizable window with an OpenGL 4.3 or OpenGL ES 3.2 context. There is one at a time.
///
/// Throws `FatalError` when there is no display, or neither version of OpenGL.
class Window : public Display {
public:
    explicit Window(WindowOptions options = {});
    ~Window() override;

    void resize(Vec2i size) override;
    void setMode(ScreenMode mode) override;
    void setCursor(const Sprite* picture, Vec2 hotSpot) override;
    void confineCursor(bool confined) override;
    void captureScreenshot(const std::filesystem::path& file) override;
    void openLink(const std::string& address) override;
    ComputeDevice* compute() override;
    bool pollEvents(Input& input) override;
    void draw() override;

    /// Draws the scenes as they stand, without showing them, and waits until the device has finished.
    void drawNow();
    /// Draws the scenes as they stand and returns the picture.
    Bitmap readPixels();
    /// Of the last frame drawn.
    const FrameStats& stats();
    Renderer& renderer();
    SDL_Window* handle() const;

private:
    void render();
    void drawCursor();
    void saveScreenshots();
    Bitmap readFrame() const;

    WindowOptions options_;
    /// First, so that the context outlives all that lives in it.
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<Framebuffer> framebuffer_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<EventTranslator> events_;
    std::vector<std::filesystem::path> screenshots_;
    const Sprite* cursor_ = nullptr;
    Vec2 hotSpot_{};
};

} // namespace engine
