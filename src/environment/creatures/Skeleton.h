/*
 * Gives includers access to the one skeleton template that Skeleton.cpp defines.
 */
#pragma once

#include "environment/creatures/MobTemplate.h"

namespace brindlecot {

extern const MobTemplate kSkeleton;

}  // namespace brindlecot
