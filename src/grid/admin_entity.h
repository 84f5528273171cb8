#pragma once

#include "engine/core/math.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace Mosa {

/// What cells and territories have in common. Regions and neighbours point at an entity, so it is neither
/// copied nor moved.
class AdminEntity {
public:
    AdminEntity(const AdminEntity&) = delete;
    AdminEntity& operator=(const AdminEntity&) = delete;
    virtual ~AdminEntity();

    virtual bool visible() const { return visibleSelf; }
    void setVisible(bool value) { visibleSelf = value; }

    /// The user's own attributes: a JSON object, made on first use.
    nlohmann::json& attrib();
    engine::Vec2 GetScaledCenter() const { return scaledCenter; }

    std::string name;
    /// In the unit square.
    engine::Vec2 center{};
    /// In grid-local space.
    engine::Vec2 scaledCenter{};
    /// The user's own switch; `visible()` has the last word.
    bool visibleSelf = true;
    bool borderVisible = true;
    /// The next incremental redraw must rebuild this entity's surface.
    bool isDirty = false;

protected:
    AdminEntity(std::string entityName, engine::Vec2 entityCenter);

private:
    std::unique_ptr<nlohmann::json> attrib_;
};

} // namespace Mosa
