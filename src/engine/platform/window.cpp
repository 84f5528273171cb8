/*
 * Takes a frame from events to the screen. `pollEvents` refreshes the size in pixels and hands the
 * events on; `draw` then renders the scenes at that size, saves the screenshots asked for, adds
 * the cursor and swaps. Offscreen no events are read, and the picture goes into a framebuffer made
 * at the first render after each resize. Reading pixels back must follow `render`, since it reads
 * whatever framebuffer is bound.
 */
#include "engine/platform/window.h"

#include "engine/core/log.h"
#include "engine/platform/event_translator.h"
#include "engine/platform/gl_window.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/renderer.h"
#include "engine/ui/canvas.h"

#include <malloc.h>

namespace engine {
namespace {

/// How long, in milliseconds, a minimised window sleeps in place of drawing a frame.
constexpr int kMinimisedFrame = 50;

/// Left to itself, glibc soon takes blocks of a picture's size from its heap, and holds on to them when
/// freed.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    // A 512 by 512 picture of 4 bytes a pixel is exactly this large and gets a mapping of its own,
    // returned as soon as it is freed. Setting the threshold also stops glibc from raising it by
    // itself.
    constexpr int kLargeBlock = 1 << 20;
    ::mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

} // namespace

Window::Window(WindowOptions options)
    : Display(options.size), options_(std::move(options)), window_(std::make_unique<GlWindow>(options_)),
      events_(std::make_unique<EventTranslator>()) {
    // Offscreen the size asked for stands, as the hidden window is only one pixel.
    if (!options_.offscreen) size_ = window_->sizeInPixels();
    returnLargeBlocksToTheSystem();
}

Window::~Window() = default;

SDL_Window* Window::handle() const {
    return window_->handle();
}

Renderer& Window::renderer() {
    // Made late, because it loads its shader through the engine, which is made after its window.
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    return *renderer_;
}

ComputeDevice* Window::compute() {
    return &renderer().compute();
}

const FrameStats& Window::stats() {
    return renderer().stats();
}

void Window::resize(Vec2i size) {
    size = glm::max(size, 1);
    // The system may grant another size, so `size_` waits for the next `pollEvents`.
    if (!options_.offscreen) return SDL_SetWindowSize(handle(), size.x, size.y);
    size_ = size;
    framebuffer_.reset();
}

void Window::setMode(ScreenMode mode) {
    if (std::exchange(mode_, mode) == mode || options_.offscreen) return;
    Uint32 fullScreen = mode == ScreenMode::FullScreenWindow ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    if (SDL_DisplayMode desktop;
        mode == ScreenMode::ExclusiveFullScreen &&
        SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(handle()), &desktop) == 0) {
        SDL_SetWindowDisplayMode(handle(), &desktop);
        fullScreen = SDL_WINDOW_FULLSCREEN;
    }
    if (SDL_SetWindowFullscreen(handle(), fullScreen) != 0)
        logWarning("the screen mode cannot be changed: {}", SDL_GetError());
    if (mode == ScreenMode::MaximizedWindow) SDL_MaximizeWindow(handle());
    if (mode == ScreenMode::Windowed) SDL_RestoreWindow(handle());
}

void Window::setCursor(const Sprite* picture, Vec2 hotSpot) {
    cursor_ = picture;
    hotSpot_ = hotSpot;
    SDL_ShowCursor(picture ? SDL_DISABLE : SDL_ENABLE);
}

void Window::confineCursor(bool confined) {
    SDL_SetWindowMouseGrab(handle(), confined ? SDL_TRUE : SDL_FALSE);
}

void Window::captureScreenshot(const std::filesystem::path& file) {
    screenshots_.push_back(file);
}

void Window::openLink(const std::string& address) {
    if (!options_.offscreen && SDL_OpenURL(address.c_str()) != 0)
        logWarning("{} cannot be opened: {}", address, SDL_GetError());
}

bool Window::pollEvents(Input& input) {
    if (options_.offscreen) return true;
    SDL_PumpEvents();
    size_ = window_->sizeInPixels();
    Vec2i points{};
    SDL_GetWindowSize(handle(), &points.x, &points.y);
    // The translator gets both sizes before the first event: at 1280 points and 2560 pixels, a
    // point is two pixels.
    events_->setWindowSize(points, size_);

    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) open = false;
        events_->translate(event, input);
    }
    return open;
}

void Window::draw() {
    // A waiting screenshot is drawn even on demand or minimised.
    if (screenshots_.empty()) {
        if (options_.drawOnDemand) return;
        if (SDL_GetWindowFlags(handle()) & SDL_WINDOW_MINIMIZED) return SDL_Delay(kMinimisedFrame);
    }
    render();
    // Before the cursor, which screenshots leave out, and before the swap, after which the back
    // buffer's contents are undefined.
    saveScreenshots();
    if (options_.offscreen) return glFinish();
    drawCursor();
    SDL_GL_SwapWindow(handle());
}

void Window::drawNow() {
    render();
    glFinish();
}

Bitmap Window::readPixels() {
    render();
    return readFrame();
}

void Window::render() {
    if (options_.offscreen && !framebuffer_) framebuffer_ = std::make_unique<Framebuffer>(size_);
    if (framebuffer_) framebuffer_->bind();
    renderer().drawScenes(size_);
}

void Window::drawCursor() {
    if (!cursor_ || SDL_GetMouseFocus() != handle() || !input().hasPointer() || input().pointerIsFinger())
        return;
    const float scale = Canvas::scaleFactor();
    // The hot spot counts down from the picture's top left, while y rises here. With a scale of 1,
    // a picture 32 high, a hot spot of (4, 6) and the pointer at (100, 100), the corner is (96,
    // 74) and the top 106, six above the pointer.
    const Vec2 corner =
        glm::round(input().pointer() + Vec2{-hotSpot_.x, hotSpot_.y - cursor_->size.y} * scale);
    renderer().drawOnTop(cursor_->texture.get(), Rect::between(corner, corner + cursor_->size * scale));
}

void Window::saveScreenshots() {
    if (screenshots_.empty()) return;
    const Bitmap frame = readFrame();
    for (const std::filesystem::path& file : std::exchange(screenshots_, {})) {
        if (!frame.save(file)) logWarning("{} cannot be written: {}", file.string(), SDL_GetError());
    }
}

Bitmap Window::readFrame() const {
    Bitmap frame(size_);
    // Rows come from the bottom up, as `Bitmap` keeps them, and at 4 bytes a pixel they need no
    // padding.
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    // Blending leaves alpha behind that the screen never shows.
    for (Rgba8& pixel : frame.pixels) pixel.a = 255;
    return frame;
}

} // namespace engine
