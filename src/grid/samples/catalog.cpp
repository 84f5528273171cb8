#include "grid/samples/catalog.h"

#include <vector>

namespace samples {

std::span<const Sample> allSamples() {
    static const std::vector<Sample> all{
        // The cell grid

        // The fog of war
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
