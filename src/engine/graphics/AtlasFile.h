#pragma once

#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"

namespace brindlecot {

/// Reads a baked atlas: every sprite's description at once, its pixels when asked. Throws `AssetError`.
class AtlasFile {
public:
    explicit AtlasFile(std::filesystem::path atlasPath);

    std::span<const Sprite> GetSprites() const { return sprites; }
    Image ReadPixels(const Sprite& sprite);

private:
    void ReadSprite();
    template <class T>
    void Read(T* values, std::size_t count = 1);
    [[noreturn]] void Fail(std::string_view fault) const;

    std::filesystem::path path;
    std::ifstream file;
    std::vector<Sprite> sprites;
    std::streamoff pixelsStart = 0;
    /// Sprite i has the runs from `firstRun[i]` up to `firstRun[i + 1]`.
    std::vector<std::size_t> firstRun{0};
};

}  // namespace brindlecot
