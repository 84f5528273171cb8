#include "grid/disposal_manager.h"

#include "engine/scene/object.h"

#include <utility>

namespace Mosa {

void DisposalManager::MarkForDisposal(Ref<Object> object) {
    // Every redraw replaces the layers, so the list would otherwise grow for as long as the grid lives.
    std::erase(disposeObjects_, nullptr);
    if (object) disposeObjects_.push_back(object);
}

void DisposalManager::DisposeAll() {
    for (const Ref<Object> object : std::exchange(disposeObjects_, {})) {
        if (object) object->destroyNow();
    }
}

} // namespace Mosa
