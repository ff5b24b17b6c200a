#pragma once

#include "core/definitions/GeneratorBase.h"

namespace brindlecot {

/// A generator that burns lava, counted in MB.
struct ThermalGeneratorBase : GeneratorBase {
    float maxLavaStorage = 0;
    float lavaUsedPerOperation = 0;
    float burnLength = 0;  ///< Seconds that one operation's lava lasts.
};

}  // namespace brindlecot
