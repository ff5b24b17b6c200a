#pragma once

#include <array>
#include <cstdint>

/// The baked atlas file, shared by the baker and the game. In the machine's own byte order it holds a
/// `Header`, an `Entry`, a name and outline `Point`s for each sprite, and then every sprite's pixels as
/// `Run`s. Pixels stay on disk until their sprite is first drawn.
namespace brindlecot::atlas_format {

constexpr std::array<char, 8> kMagic{'B', 'C', 'A', 'T', 'L', 'A', 'S', '2'};
/// The sprite that stands in for unknown ones.
constexpr const char* kPlaceholder = "placeholder_sprite";
constexpr int kMaxSide = 2046;

using Rgba = std::array<std::uint8_t, 4>;

/// In drawing units from the sprite's top left.
struct Point {
    float x = 0;
    float y = 0;
};

struct Header {
    std::array<char, 8> magic = kMagic;
    std::uint32_t spriteCount = 0;
};

struct Entry {
    Point size;
    Point pivot;
    float border = 0;
    std::uint16_t pixelWidth = 0;
    std::uint16_t pixelHeight = 0;
    std::uint16_t nameLength = 0;
    std::uint16_t outlineLength = 0;
    std::uint32_t runCount = 0;
};

/// Equal pixels in reading order; the colour is not multiplied by its alpha.
struct Run {
    Rgba colour{};
    std::uint8_t length = 0;
};

}  // namespace brindlecot::atlas_format
