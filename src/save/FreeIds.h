#pragma once

#include <algorithm>
#include <ranges>

namespace brindlecot {

/// The first id that an `OrderedMap` does not use, counting up from its smallest; `minimum` when it is empty.
/// Ids below the smallest in use are never handed out again.
[[nodiscard]] int FirstFreeId(const auto& table, int minimum) {
    int id = table.empty() ? minimum : std::ranges::min(table | std::views::keys);
    while (table.Contains(id)) ++id;
    return id;
}

[[nodiscard]] int FirstFreeTree(const auto& trees, int minimum) {
    return FirstFreeId(trees, minimum);
}

[[nodiscard]] int FirstFreeMob(const auto& creatures, int minimum) {
    return FirstFreeId(creatures, minimum);
}

}  // namespace brindlecot
