/*
 * Stores whether the gem shows and whether it is lit, and applies both states to its parts again
 * on creation.
 */
#include "tiles/grid_gem.h"

#include "engine/animation/particles.h"
#include "engine/ui/image.h"

namespace vell {

void GridGem::onCreate() {
    enableGem(shown_);
    activateGem(lit_);
}

void GridGem::enableGem(bool on) {
    shown_ = on;
    gem->object()->setActive(on);
}

void GridGem::activateGem(bool on) {
    lit_ = on;
    gem->color = on ? defaultColor : disabledColor;
    particles->emitting = on;
}

} // namespace vell
