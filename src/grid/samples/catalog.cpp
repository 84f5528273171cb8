#include "grid/samples/catalog.h"

#include "grid/samples/fog/fog_sample.h"

#include <vector>

namespace samples {

std::span<const Sample> allSamples() {
    static const std::vector<Sample> all{
        // The cell grid

        // The fog of war
        {"fog-of-war", "A scout walks round walls that cast shadows of fog, in which enemies hide.",
         buildFogSample, tourFogSample},
    };
    return all;
}

const Sample* findSample(std::string_view name) {
    for (const Sample& sample : allSamples()) {
        if (sample.name == name) return &sample;
    }
    return nullptr;
}

} // namespace samples
