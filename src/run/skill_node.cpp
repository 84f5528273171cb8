/*
 * Fills a talent's definition from its stored fields, of which only the description is optional.
 */
#include "run/skill_node.h"

#include "engine/storage/definition.h"

namespace vell {

void SkillNode::read(Fields& fields) {
    fields.require("nodeIndex", nodeIndex);
    fields.require("nodeType", nodeType);
    fields.require("nodeCategory", nodeCategory);
    fields.read("skillNodeDesc", skillNodeDesc);
}

} // namespace vell
