#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brindlecot {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: rows from the top, colours not multiplied by their alpha.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Nothing when the data is no PNG, or is larger than any picture the game makes.
    static std::optional<Image> DecodePng(std::string_view bytes);
    static std::optional<Image> ReadPng(const std::filesystem::path& path);
    std::string EncodePng() const;
    [[nodiscard]] bool WritePng(const std::filesystem::path& path) const;

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
    std::span<Pixel> GetPixels() { return pixels; }
    std::span<const Pixel> GetPixels() const { return pixels; }

    /// Bilinear; a picture that shrinks a lot is halved first, so that no pixel is skipped.
    Image Resized(int newWidth, int newHeight) const;
    /// Scaled evenly to cover that size, with what sticks out cut off equally at both ends.
    Image Covering(int newWidth, int newHeight) const;

    bool operator==(const Image&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// The truncated mean of red, green and blue over all pixels, with alpha 0.
[[nodiscard]] Pixel GetAverageColour(const Image& texture);

}  // namespace brindlecot
