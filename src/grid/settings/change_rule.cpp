/*
 * Announces a stored change and marks the grid dirty, before or after the work is applied; passing
 * false does nothing.
 */
#include "grid/settings/change_rule.h"

namespace Mosa {

void GridProperties::setIsDirty(bool value) {
    if (!value) return;
    announceChange();
    isDirty_ = true;
}

void GridProperties::commit(Change work, Notify notify) {
    if (notify == Notify::Before) setIsDirty(true);
    apply(work);
    if (notify == Notify::After) setIsDirty(true);
}

} // namespace Mosa
