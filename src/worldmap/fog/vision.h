#pragma once

/// What sees through the fog: points with a range, and the list of them that the fog kernel reads.

#include "services/prelude.h"

#include <vector>

namespace vell {

/// Laid out as the kernel reads it.
struct VisionPoint {
    float m_Range = 0;
    Vec3 m_Position{};
};
static_assert(sizeof(VisionPoint) == 16);

class Vision {
public:
    explicit Vision(float range) : m_Range(range) {}

    void SetPosition(Vec3 worldposition) { m_Position = worldposition; }
    void SetRange(float range) { m_Range = range; }
    VisionPoint GetVisionPoint() const { return {m_Range, m_Position}; }

private:
    float m_Range;
    Vec3 m_Position{};
};

/// Every vision there is. It does not own them: each must be removed before it goes.
class VisionHandler {
public:
    static VisionHandler& INSTANCE();

    void AddVision(const Vision& visionPoint) { m_Visions.push_back(&visionPoint); }
    /// One that was never added is ignored.
    void RemoveVision(const Vision& visionPoint);
    /// As the visions stand now, oldest first.
    const std::vector<VisionPoint>& GetVisionPoints();
    /// Forgets every vision, so that the instance is as new.
    void Dispose() { m_Visions.clear(); }

private:
    std::vector<const Vision*> m_Visions;
    std::vector<VisionPoint> m_VisionPoints;
};

} // namespace vell
