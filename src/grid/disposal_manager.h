#pragma once

#include "grid/types.h"

#include <vector>

namespace Mosa {

/// The scene objects that must go when their grid does. Children go with their parents, and materials and
/// meshes with their last user, so neither needs to be listed.
class DisposalManager {
public:
    /// Null is ignored.
    void MarkForDisposal(Ref<Object> object);
    /// Destroys them at once, oldest first.
    void DisposeAll();

private:
    std::vector<Ref<Object>> disposeObjects_;
};

} // namespace Mosa
