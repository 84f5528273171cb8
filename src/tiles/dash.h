#pragma once

#include "services/prelude.h"

namespace vell {

class Player;

/// Keeps a unit beside its target for as long as it lives. However dashes of one unit overlap or are cut
/// short, the last to end puts it back where it stood before the first.
class Dash {
public:
    /// Without a target the unit stays where it is.
    Dash(Ref<Player> unit, Ref<Player> target);
    ~Dash();
    Dash(const Dash&) = delete;
    Dash& operator=(const Dash&) = delete;

private:
    struct Home;

    Ref<Home> home_;
};

} // namespace vell
