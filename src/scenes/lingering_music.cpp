/*
 * Chooses by the run's progress: world 2 or above, or tier 6 in any world, gets the void piece,
 * otherwise the usual one.
 */
#include "scenes/lingering_music.h"

#include "engine/storage/resources.h"
#include "services/run_data.h"

namespace vell {
namespace {

constexpr int kLastWorld = 2;
constexpr int kLastBossTier = 6;

} // namespace

const Sound* lingeringMusic(std::string_view usual) {
    const bool leadsToLastWorld =
        RunData::currentWorld >= kLastWorld || RunData::currentTier == kLastBossTier;
    return resources().sound(leadsToLastWorld ? "Music/map_void" : usual);
}

} // namespace vell
