/*
 * Builds the shared base of grid entities and creates their JSON attributes on demand.
 */
#include "grid/admin_entity.h"

#include <nlohmann/json.hpp>

namespace Mosa {

AdminEntity::AdminEntity(std::string entityName, engine::Vec2 entityCenter)
    : name(std::move(entityName)), center(entityCenter) {}

// Defined here because unique_ptr needs the complete JSON type to delete it.
AdminEntity::~AdminEntity() = default;

nlohmann::json& AdminEntity::attrib() {
    if (!attrib_) attrib_ = std::make_unique<nlohmann::json>(nlohmann::json::object());
    return *attrib_;
}

} // namespace Mosa
