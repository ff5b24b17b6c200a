#pragma once

#include <filesystem>

namespace brindlecot {

class ArtDocument;

/// Draws every symbol, on as many threads as there are cores up to four, and writes the atlas file.
void WriteAtlas(const ArtDocument& document, const std::filesystem::path& path);

}  // namespace brindlecot
