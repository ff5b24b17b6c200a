#pragma once

#include "core/definitions/BlockBase.h"

namespace brindlecot {

/// The block that destroys what is put into it.
struct BinBase : BlockBase {};

}  // namespace brindlecot
