#pragma once

#include <filesystem>
#include <string>

namespace brindlecot {

class ArtDocument;

/// Writes a PNG of labelled sprites: those whose name or sheet's file name matches the regular expression
/// `filter`, which must match one at least.
void WriteContactSheet(const ArtDocument& document, const std::string& filter,
                       const std::filesystem::path& path);

}  // namespace brindlecot
