#pragma once

#include "core/definitions/BlockBase.h"
#include "core/definitions/TreeBase.h"

namespace brindlecot {

/// A plant that grows into a tree.
struct SaplingBase : BlockBase {
    const TreeBase* tree = nullptr;
};

}  // namespace brindlecot
