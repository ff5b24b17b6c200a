#pragma once

#include <optional>

#include "core/Site.h"

namespace brindlecot {

enum class Roof {
    Opaque,  ///< Keeps out the sun.
    Any      ///< Keeps out the rain.
};

inline constexpr std::size_t kMostRoofsLookedThrough = 64;

/// The nearest solid block of that kind straight above the site, on its own layer. The search gives up, and
/// finds open sky, after passing `mostBlocks` others.
std::optional<Site> FindRoof(Site site, Roof kind, std::size_t mostBlocks = kMostRoofsLookedThrough);

}  // namespace brindlecot
