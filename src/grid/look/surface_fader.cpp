/*
 * Changes the colour of a surface's material over time. `Animate` ends any earlier fader, sets up
 * a new one and starts its timer; `step` then measures how far the cycle has got, and `colorAt`
 * and `show` turn that into a colour on the surface. `hidSurface_` tells the fader's own hiding,
 * which it works through, from hiding by others, during which it waits. A finished animation runs
 * through `end`, which leaves the final look and removes the fader.
 */
#include "grid/look/surface_fader.h"

#include "engine/core/game_time.h"
#include "engine/render/mesh_renderer.h"
#include "grid/cellmosaic.h"
#include "grid/look/shader_params.h"
#include "grid/region_surface.h"

#include <limits>

namespace Mosa {
namespace {

/// Keeps a cycle from having no length.
constexpr float kDurationGuard = 0.0001f;
/// A timer fires at most once a frame.
constexpr float kEveryFrame = std::numeric_limits<float>::min();

} // namespace

void SurfaceFader::Animate(FADER_STYLE style, Cellmosaic& grid, Ref<Object> surface, Region& region,
                           MaterialPtr fadeMaterial, Color color, float duration, int repetitions) {
    if (const auto earlier = surface->get<SurfaceFader>()) earlier->end();

    SurfaceFader& fader = *surface->add<SurfaceFader>();
    fader.style_ = style;
    fader.grid_ = &grid;
    fader.region_ = &region;
    fader.color_ = color;
    fader.initialColor_ = fadeMaterial->color();
    fader.fadeMaterial_ = std::move(fadeMaterial);
    fader.startTime_ = engine::gameTime().now;
    fader.duration_ = duration + kDurationGuard;
    fader.repetitions_ = repetitions;
    // A surface that starts out hidden counts as hidden by the fader, or `step` would wait until
    // something else showed it.
    fader.hidSurface_ = !surface->activeSelf();
    ApplyMaterialToSurface(region, fader.fadeMaterial_);
    // Updates would stop for good as soon as the fader hid its own surface; a timer does not.
    fader.startTimer(0, [&fader] { fader.step(); }, kEveryFrame);
}

void SurfaceFader::Finish(float fadeOutDuration) {
    if (fadeOutDuration <= 0) return end();
    style_ = FADER_STYLE::FadeOut;
    color_ = fadeMaterial_->color();
    startTime_ = engine::gameTime().now;
    duration_ = fadeOutDuration;
    repetitions_ = 0;
}

void SurfaceFader::step() {
    // The clock is not stopped while waiting, so the time spent hidden counts towards the cycle.
    if (!isActive() && !hidSurface_) return;
    const auto elapsed = static_cast<float>(engine::gameTime().now - startTime_);
    const bool cycleIsOver = elapsed >= duration_;
    // With 3 repetitions the first two cycle ends count down to 2 and 1, and the third calls
    // `end`.
    if (cycleIsOver && repetitions_ <= 1) return end();

    show(colorAt(cycleIsOver ? 1 : elapsed / duration_));
    if (!cycleIsOver) return;
    --repetitions_;
    startTime_ = engine::gameTime().now;
}

void SurfaceFader::end() {
    if (style_ == FADER_STYLE::FadeOut) {
        show(color_.withAlpha(0));
        // Without this a redraw would bring the faded cell back from its recorded look.
        region_->surface().customMaterial = nullptr;
    } else {
        show(initialColor_);
        if (const MaterialPtr custom = customMaterialOf(*region_)) ApplyMaterialToSurface(*region_, custom);
    }
    destroyNow();
}

Color SurfaceFader::colorAt(float progress) const {
    switch (style_) {
    case FADER_STYLE::FadeOut: return color_.withAlpha(color_.a * (1 - progress));
    // The weight is 1, 0 and 1 at progress 0, 0.5 and 1, so a blink ends as it began.
    case FADER_STYLE::Blink: return engine::blend(color_, initialColor_, std::abs(2 * progress - 1));
    case FADER_STYLE::Flash: return engine::blend(color_, initialColor_, progress);
    case FADER_STYLE::ColorTemp: break;
    }
    return color_;
}

void SurfaceFader::show(Color color) {
    const auto renderer = sibling<engine::MeshRenderer>();
    // A fade-out leaves a highlighted surface to the highlight, though its time runs on.
    const bool yieldsToHighlight =
        style_ == FADER_STYLE::FadeOut && grid_ && grid_->highlightedObj() == object();
    if (!renderer || yieldsToHighlight) return;

    fadeMaterial_->setColor(color);
    // Another material may have been laid on since the last step; its texture is taken over before
    // the fade material goes back on.
    if (const MaterialPtr other = renderer->material; other != fadeMaterial_) {
        if (other && other->hasProperty(ShaderParams::MainTex))
            fadeMaterial_->setMainTexture(other->mainTexture());
        ApplyMaterialToSurface(*region_, fadeMaterial_);
    }
    hidSurface_ = color.a <= 0;
    object()->setActive(!hidSurface_);
}

} // namespace Mosa
