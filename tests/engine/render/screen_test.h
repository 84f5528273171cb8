#pragma once

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/error_watch.h"
#include "support/offscreen_window.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

namespace engine::test {

inline ::testing::AssertionResult looksLike(Color seen, Color expected) {
    const Color off = seen - expected;
    if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.02f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "seen " << seen.r << ", " << seen.g << ", " << seen.b;
}

/// The largest difference in any channel of any pixel, from 0 to 255.
inline int difference(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (int i = 0; i < countOf(a.pixels); ++i) {
        const Rgba8 &p = a.pixels[i], &q = b.pixels.at(i);
        largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
    return largest;
}

/// An engine that draws off screen at the design size, so that a canvas's units are pixels.
class ScreenTest : public ::testing::Test {
protected:
    explicit ScreenTest(bool preferEs = false)
        : engine({.display = offscreenWindow({.preferEs = preferEs})}) {
        canvas->add<Canvas>();
    }

    void TearDown() override { EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}); }

    static Window& window() { return static_cast<Window&>(display()); }

    Bitmap frame() {
        engine.step(1.0f / 60);
        return window().readPixels();
    }

    /// Counted in pixels from the middle of the screen.
    Color colorAt(int x, int y) {
        const Bitmap seen = frame();
        return toColor(seen.at(seen.size.x / 2 + x, seen.size.y / 2 + y));
    }

    static Ref<Object> addBox(Ref<Object> parent, Vec2 size, Vec2 offset = {}) {
        const Ref<Object> box = Object::create("Box", parent);
        box->place(anchor::kCenter, offset, size);
        return box;
    }

    /// Ten units from the origin, where it sees 72 pixels to the unit.
    static Ref<Camera> addCamera() {
        const Ref<Object> eye = Object::create("Camera");
        eye->setPosition({0, 0, -10});
        return eye->add<Camera>();
    }

    ErrorWatch errors;
    Engine engine;
    Ref<Object> canvas = Object::create("Canvas");
};

} // namespace engine::test
