#pragma once

#include <filesystem>

namespace brindlecot {

class ArtDocument;

/// Draws every symbol, on all cores, and writes the atlas file.
void WriteAtlas(const ArtDocument& document, const std::filesystem::path& path);

}  // namespace brindlecot
