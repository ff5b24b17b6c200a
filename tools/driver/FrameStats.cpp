/*
 * Sums up frame times and reads the process's resident memory from Linux's proc files.
 */
#include "driver/FrameStats.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <numeric>

namespace brindlecot {

FrameStats FrameStats::Of(std::vector<double> frameMilliseconds) {
    if (frameMilliseconds.empty()) return {};
    std::ranges::sort(frameMilliseconds);
    const std::size_t count = frameMilliseconds.size();
    // The 99th percentile is the nearest rank, rounded up: 200 frames give index 197, the 198th
    // smallest, and a single frame gives index 0.
    return {
        .frames = count,
        .mean = std::reduce(frameMilliseconds.begin(), frameMilliseconds.end()) / static_cast<double>(count),
        .p99 = frameMilliseconds[(count * 99 + 99) / 100 - 1],
        .max = frameMilliseconds.back()};
}

double ResidentMebibytes() {
    double totalPages = 0;
    double residentPages = 0;
    // Both counts are in pages, and stay 0 if the file cannot be read.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace brindlecot
