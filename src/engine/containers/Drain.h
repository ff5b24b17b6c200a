#pragma once

#include <utility>
#include <vector>

namespace brindlecot {

/// Walks the entries that `list` holds now and leaves it empty. What the action adds to `list` waits there
/// for the next walk, and a walk nested in the action starts from an empty list of its own. `spare` lends
/// its memory, so that once the lists have grown a walk allocates nothing.
template <class T, class Action>
void Drain(std::vector<T>& list, std::vector<T>& spare, Action action) {
    std::vector<T> walking = std::move(spare);
    walking.swap(list);
    for (T& entry : walking) action(entry);
    walking.clear();
    spare = std::move(walking);
}

}  // namespace brindlecot
