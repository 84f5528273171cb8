/*
 * Keeps the list of visions and copies their current values into a buffer for the kernel.
 */
#include "worldmap/fog/vision.h"

namespace vell {

VisionHandler& VisionHandler::INSTANCE() {
    static VisionHandler instance;
    return instance;
}

void VisionHandler::RemoveVision(const Vision& visionPoint) {
    if (const int index = indexOf(m_Visions, &visionPoint); index >= 0)
        m_Visions.erase(m_Visions.begin() + index);
}

const std::vector<VisionPoint>& VisionHandler::GetVisionPoints() {
    // The buffer is reused, so the next call overwrites what an earlier returned reference shows.
    m_VisionPoints.clear();
    for (const Vision* vision : m_Visions) m_VisionPoints.push_back(vision->GetVisionPoint());
    return m_VisionPoints;
}

} // namespace vell
