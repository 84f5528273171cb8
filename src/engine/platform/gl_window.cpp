/*
 * Starts SDL's video system, then opens a window with an OpenGL context. `open` is one attempt
 * with one kind of OpenGL: the constructor tries the desktop kind unless ES is preferred, then ES,
 * and each attempt first drops what the last one made. The video system comes up before the window
 * and goes down after the context, by the order of the members. Offscreen, the window is hidden
 * and a single pixel in size, there only to carry the context.
 */
#include "engine/platform/gl_window.h"

#include "engine/core/error.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

constexpr Vec2i kDesktopVersion{4, 3};
constexpr Vec2i kEsVersion{3, 2};
constexpr Vec2i kSmallestWindow{480, 270};

} // namespace

GlWindow::Video::Video(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody would read the event that an interrupt is turned into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot be there, and its library would print a complaint of its own if it were tried.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,android");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // SDL reads the hint while it starts, so it can be taken back now.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);

    // Without a display SDL need not fail, but may fall back to a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    if (started && (offscreen || (driver != "offscreen" && driver != "dummy"))) return;
    // The destructor does not run for a constructor that throws, so what was started is stopped
    // here.
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw FatalError("there is no display to open a window on");
}

GlWindow::GlWindow(const WindowOptions& options) : video_(options.offscreen) {
    if ((options.preferEs || !open(options, false)) && !open(options, true))
        throw FatalError(fmt::format("OpenGL 4.3 or OpenGL ES 3.2 is needed: {}", SDL_GetError()));
    logInfo("drawing with {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (options.offscreen) return;

    SDL_SetWindowMinimumSize(handle(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    // Keys are keys here; an input method must not catch them.
    SDL_StopTextInput();
}

bool GlWindow::open(const WindowOptions& options, bool es) {
    // The context goes before the window it was made for.
    context_.reset();
    window_.reset();
    const Vec2i version = es ? kEsVersion : kDesktopVersion;
    // SDL picks the pixel format when it creates the window, so the attributes must be set before
    // that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, version.x);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, version.y);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Vec2i size = options.offscreen ? Vec2i{1} : options.size;
    const Uint32 flags =
        options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y, SDL_WINDOW_OPENGL | flags));
    if (window_) context_.reset(SDL_GL_CreateContext(handle()));
    // Epoxy asks the current context, which the new one now is, and answers 43 for version 4.3. An
    // older one, say 42, fails the test and counts as no context.
    return context_ && epoxy_gl_version() >= version.x * 10 + version.y;
}

Vec2i GlWindow::sizeInPixels() const {
    Vec2i size{};
    SDL_GL_GetDrawableSize(handle(), &size.x, &size.y);
    return glm::max(size, 1);
}

} // namespace engine
