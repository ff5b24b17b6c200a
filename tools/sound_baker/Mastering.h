#pragma once

#include "sound_baker/Signal.h"

namespace brindlecot {

/// Scales a signal so that its largest sample is `peak`. Throws when it is silent.
void SetPeak(Signal& signal, float peak);

/// Scales a signal so that its loudest stretch of `window` samples has the given mean level, then rounds off
/// the peaks that come near full scale. Throws when it is silent.
void SetLoudness(Signal& signal, std::size_t window, float decibels);

}  // namespace brindlecot
