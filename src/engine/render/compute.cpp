/*
 * Fills a compute buffer from its start, marking it with `touch` only after the data fitted, and
 * fetches the display's device.
 */
#include "engine/render/compute.h"

#include "engine/platform/display.h"

#include <stdexcept>

namespace engine {

void ComputeBuffer::setData(std::span<const std::byte> data) {
    if (data.size() > bytes_.size()) throw std::length_error("the data does not fit its compute buffer");
    std::copy(data.begin(), data.end(), bytes_.begin());
    touch();
}

ComputeDevice* computeDevice() {
    return display().compute();
}

} // namespace engine
