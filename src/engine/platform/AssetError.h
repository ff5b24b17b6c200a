#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace brindlecot {

/// A packaged resource is missing or malformed. The game cannot run, and says so in one line.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view file, std::string_view fault)
        : std::runtime_error(std::string(file).append(": ").append(fault)) {}
};

}  // namespace brindlecot
