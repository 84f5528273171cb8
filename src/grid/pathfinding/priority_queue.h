#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Mosa::PathFinding {

/// A binary heap that gives its least element first, and keeps its storage when it is cleared.
///
/// Which of two equal elements comes first decides between paths of equal cost, so it is fixed here and not
/// left to the standard library: a parent stays over an equal child, and a left child goes before the right.
template <class T, class Less = std::less<T>>
class PriorityQueueB {
public:
    explicit PriorityQueueB(Less less = {}) : less_(std::move(less)) { items_.reserve(kFirstCapacity); }

    std::size_t Count() const { return items_.size(); }
    void Clear() { items_.clear(); }
    /// A default `T` when it is empty.
    T Peek() const { return items_.empty() ? T{} : items_.front(); }
    const T& operator[](std::size_t position) const { return items_[position]; }

    /// Returns the position where it came to rest.
    [[gnu::always_inline]] std::size_t Push(T item) {
        items_.emplace_back();
        return siftUp(items_.size() - 1, std::move(item));
    }

    /// It must not be empty.
    T Pop() {
        T least = std::move(items_.front());
        T last = std::move(items_.back());
        items_.pop_back();
        if (!items_.empty()) siftDown(0, std::move(last));
        return least;
    }

    void Set(std::size_t position, T item) {
        items_[position] = std::move(item);
        Update(position);
    }

    /// Restores the order after what one element is compared by has changed.
    void Update(std::size_t position) {
        if (siftUp(position, std::move(items_[position])) == position)
            siftDown(position, std::move(items_[position]));
    }

    /// -1 when the element at `i` goes before that at `j`, 1 when after, 0 when either may.
    int OnCompare(std::size_t i, std::size_t j) const {
        if (less_(items_[i], items_[j])) return -1;
        return less_(items_[j], items_[i]) ? 1 : 0;
    }

    /// Leaves the order to the caller, who must mend it with `Update`.
    void SwapElements(std::size_t i, std::size_t j) { std::swap(items_[i], items_[j]); }

    /// Removes the first element that is neither less nor greater than `item`, if there is one.
    void RemoveLocation(const T& item) {
        const auto found = std::ranges::find_if(
            items_, [&](const T& other) { return !less_(item, other) && !less_(other, item); });
        if (found == items_.end()) return;
        const auto position = static_cast<std::size_t>(found - items_.begin());
        std::swap(*found, items_.back());
        items_.pop_back();
        if (position < items_.size()) Update(position);
    }

private:
    static constexpr std::size_t kFirstCapacity = 4096;

    static std::size_t parentOf(std::size_t position) { return (position - 1) / 2; }

    [[gnu::always_inline]] std::size_t siftUp(std::size_t hole, T item) {
        for (; hole > 0 && less_(item, items_[parentOf(hole)]); hole = parentOf(hole))
            items_[hole] = std::move(items_[parentOf(hole)]);
        items_[hole] = std::move(item);
        return hole;
    }

    /// The item mostly belongs near the bottom. So the hole goes all the way down, which takes no branch
    /// that depends on the data, and comes back up for the rest.
    void siftDown(std::size_t top, T item) {
        const std::size_t count = items_.size();
        std::size_t hole = top;
        T* const items = items_.data();
        for (std::size_t right = 2 * hole + 2; right < count; right = 2 * hole + 2) {
            const std::size_t child = right - !less_(items[right], items[right - 1]);
            items[hole] = std::move(items[child]);
            hole = child;
        }
        if (2 * hole + 2 == count) {
            items[hole] = std::move(items[count - 1]);
            hole = count - 1;
        }
        for (; hole > top && !less_(items_[parentOf(hole)], item); hole = parentOf(hole))
            items_[hole] = std::move(items_[parentOf(hole)]);
        items_[hole] = std::move(item);
    }

    std::vector<T> items_;
    [[no_unique_address]] Less less_;
};

} // namespace Mosa::PathFinding
