#pragma once

#include <vector>

namespace brindlecot {

/// What some frames cost, in real milliseconds.
struct FrameStats {
    static FrameStats Of(std::vector<double> frameMilliseconds);

    std::size_t frames = 0;
    double mean = 0;
    double p99 = 0;
    double max = 0;
};

/// The memory that the process holds now.
double ResidentMebibytes();

}  // namespace brindlecot
