/*
 * Constructor and destructor stand here because deleting `finder` needs `IPathFinder` complete.
 */
#include "grid/pathfinding/path_state.h"

#include "grid/pathfinding/path_finder.h"

namespace Mosa {

PathState::PathState() = default;
PathState::~PathState() = default;

} // namespace Mosa
