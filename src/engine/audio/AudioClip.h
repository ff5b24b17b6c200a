#pragma once

#include <filesystem>
#include <string>

namespace brindlecot {

/// A packaged sound, known by its file alone: the samples are decoded only when a device plays it.
struct AudioClip {
    std::string name;
    std::filesystem::path file;
    float length = 0;  ///< Seconds, at pitch 1.
};

}  // namespace brindlecot
