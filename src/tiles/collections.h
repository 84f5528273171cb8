#pragma once

/// How the whole game loads a folder of definitions, and how it shuffles.

#include "engine/storage/resources.h"
#include "services/prelude.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace vell {

/// A new list of every definition (or, for `Sprite`, every picture) under a folder, in the order of the
/// paths.
template <class T>
auto getResources(std::string_view folder) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, Sprite>) {
        return resources().sprites(folder);
    } else {
        return resources().loadAll<T>(folder);
    }
}

template <class T>
std::vector<T*> getResourcesByID(std::string_view folder) {
    std::vector<T*> definitions = getResources<T>(folder);
    std::ranges::sort(definitions, {}, &T::ID);
    return definitions;
}

/// The positions 0 to `count` - 1, each given a random key below `count` and sorted by it. Equal keys keep
/// their order, so not every order is equally likely.
std::vector<int> shuffledPositions(int count);

template <class T>
std::vector<T> shuffled(const std::vector<T>& list) {
    std::vector<T> result;
    result.reserve(list.size());
    for (const int position : shuffledPositions(countOf(list))) result.push_back(list[position]);
    return result;
}

} // namespace vell
