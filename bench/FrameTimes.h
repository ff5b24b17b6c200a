#pragma once

#include <benchmark/benchmark.h>

#include "driver/Driver.h"

namespace brindlecot {

/// Reports the slow frames since the driver's stats were last taken, which a mean would hide.
inline void ReportSlowFrames(benchmark::State& state, Driver& driver) {
    const FrameStats stats = driver.TakeStats();
    state.counters["p99_ms"] = stats.p99;
    state.counters["worst_ms"] = stats.max;
}

}  // namespace brindlecot
