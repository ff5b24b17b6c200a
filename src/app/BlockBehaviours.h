#pragma once

#include "world/BlockBehaviour.h"

namespace brindlecot {

/// The table from item to block component.
BlockBehaviour BehaviourOf(const BlockBase& block);

}  // namespace brindlecot
