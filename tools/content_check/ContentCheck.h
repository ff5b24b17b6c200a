#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/content/DefinitionLoader.h"

namespace brindlecot {

/// A line for each fault of the definitions, naming the file, the entry and what was expected.
[[nodiscard]] std::vector<std::string> CheckDefinitions(const DataFileTexts& files);

/// A line for each English text that is missing from a language's folder below `assets`. Throws AssetError.
[[nodiscard]] std::vector<std::string> CheckTexts(const std::filesystem::path& assets);

}  // namespace brindlecot
