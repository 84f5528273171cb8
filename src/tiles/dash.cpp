#include "tiles/dash.h"

#include "combat/player.h"
#include "services/sound_manager.h"

namespace vell {
namespace {

/// How far from its target a unit stops, on the side it came from.
constexpr float kReach = 1;

} // namespace

struct Dash::Home : Component {
    Vec3 position{};
    Ref<Object> parent;
    int dashes = 0;
};

Dash::Dash(Ref<Player> unit, Ref<Player> target) : home_(unit->sibling<Home>()) {
    const Ref<Object> figure = unit->object();
    if (!home_) home_ = figure->add<Home>();
    if (home_->dashes++ == 0) {
        home_->position = figure->position();
        home_->parent = figure->parent();
    }
    if (target) figure->setPosition(target->position() + Vec3{unit->isPlainEnemy() ? kReach : -kReach, 0, 0});
    RunData::soundManager->playSfx(unit->unit->travelSounds);
}

Dash::~Dash() {
    if (!home_ || --home_->dashes > 0) return;
    // A unit that has been taken off the stage meanwhile stays where it was put.
    const Ref<Object> figure = home_->object();
    if (figure && figure->parent() == home_->parent) figure->setPosition(home_->position);
}

} // namespace vell
