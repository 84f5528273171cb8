#pragma once

#include "engine/platform/window.h"

#include <SDL.h>

namespace engine {

/// The system's window with its current OpenGL context. Throws `FatalError` when either cannot be had.
class GlWindow {
public:
    explicit GlWindow(const WindowOptions& options);

    SDL_Window* handle() const { return window_.get(); }
    /// Never empty. On a dense screen it is larger than the size that events are measured in.
    Vec2i sizeInPixels() const;

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    bool open(const WindowOptions& options, bool es);

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

} // namespace engine
