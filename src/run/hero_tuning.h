#pragma once

#include "combat/unit.h"
#include "engine/storage/resources.h"

#include <vector>

namespace vell {

/// The designers' lists about the party: the definition "Tuning/heroes".
struct HeroTuning {
    static const HeroTuning& load() { return *resources().load<HeroTuning>("Tuning/heroes"); }

    /// By class: warrior, wizard.
    std::vector<Unit*> playerClassUnits;
    // Skill IDs.
    std::vector<int> warriorStartDeck;
    std::vector<int> mageStartDeck;
    const Prefab* recruit = nullptr;

    void read(Fields& fields) {
        fields.require("playerClassUnits", playerClassUnits);
        fields.require("warriorStartDeck", warriorStartDeck);
        fields.require("mageStartDeck", mageStartDeck);
        fields.require("recruit", recruit);
    }
};

} // namespace vell
