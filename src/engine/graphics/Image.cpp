/*
 * Holds pixels in memory, converts them to and from PNG with stb, and scales them. Covering crops
 * to the target's proportions and then hands over to Resized, which halves by recursion and blends
 * four source pixels into each new one. Scaling an empty image, or to a side below one pixel,
 * gives an empty image rather than an error.
 */
#include "engine/graphics/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/platform/Files.h"

namespace brindlecot {
namespace {

constexpr int kChannels = sizeof(Pixel);
constexpr int kMaxSide = 8192;
// stb reads other formats too, so this check is what limits DecodePng to PNG data.
constexpr std::string_view kPngSignature = "\x89PNG";

/// The two source pixels around a target pixel's centre, and the share of each.
struct Taps {
    std::array<int, 2> at;
    std::array<float, 2> weight;

    // Pixel centres sit at half steps. Shrinking 4 to 2, target 0 lands on 0.5 * 2 - 0.5 = 0.5, so
    // pixels 0 and 1 count half each. Enlarging 2 to 4, target 0 lands on -0.25 and is clamped to
    // 0, while target 3 lands on 1.25 and takes pixel 1 twice.
    Taps(int target, int targetLength, int sourceLength) {
        const float scale = static_cast<float>(sourceLength) / static_cast<float>(targetLength);
        const float centre = std::max(0.0f, (static_cast<float>(target) + 0.5f) * scale - 0.5f);
        const int first = static_cast<int>(centre);
        const float fraction = centre - static_cast<float>(first);
        at = {first, std::min(first + 1, sourceLength - 1)};
        weight = {1 - fraction, fraction};
    }
};

/// Colours count by their opacity, so that clear pixels leave no fringe.
Pixel Sample(const Image& image, const Taps& columns, const Taps& rows) {
    float r = 0, g = 0, b = 0, a = 0;
    for (const int tap : {0, 1, 2, 3}) {
        const Pixel pixel = image.At(columns.at[tap % 2], rows.at[tap / 2]);
        // Opaque red and clear black at half each give a red of 255 * 127.5 / 127.5 = 255 with
        // alpha 128: the clear pixel thins the result without darkening it.
        const float weight = columns.weight[tap % 2] * rows.weight[tap / 2] * pixel.a;
        r += pixel.r * weight;
        g += pixel.g * weight;
        b += pixel.b * weight;
        a += weight;
    }
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lrint(value)); };
    return a > 0 ? Pixel{byte(r / a), byte(g / a), byte(b / a), byte(a)} : Pixel{};
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::DecodePng(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // Reads just the header, so an oversized picture is turned away before its pixels are decoded.
    if (!stbi_info_from_memory(data, length, &width, &height, nullptr)) return std::nullopt;
    if (std::max(width, height) > kMaxSide) return std::nullopt;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(data, length, &width, &height, nullptr, kChannels), stbi_image_free);
    if (!decoded) return std::nullopt;
    Image image(width, height);
    std::memcpy(static_cast<void*>(image.pixels.data()), decoded.get(), image.GetPixels().size_bytes());
    return image;
}

std::optional<Image> Image::ReadPng(const std::filesystem::path& path) {
    const auto bytes = Files::Read(path);
    return bytes ? DecodePng(*bytes) : std::nullopt;
}

std::string Image::EncodePng() const {
    std::string bytes;
    const auto append = [](void* target, void* data, int length) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), length);
    };
    // A stride of 0 tells stb that rows are packed without gaps. An empty image leaves the string
    // empty, and WritePng then returns false without touching the file.
    if (!IsEmpty()) stbi_write_png_to_func(append, &bytes, width, height, kChannels, pixels.data(), 0);
    return bytes;
}

bool Image::WritePng(const std::filesystem::path& path) const {
    const std::string bytes = EncodePng();
    return !bytes.empty() && !Files::WriteAtomically(path, bytes);
}

Image Image::Resized(int newWidth, int newHeight) const {
    if (IsEmpty() || newWidth < 1 || newHeight < 1) return {};
    const int halfWidth = std::max(newWidth, (width + 1) / 2);
    const int halfHeight = std::max(newHeight, (height + 1) / 2);
    // A width going from 1000 to 100 passes through 500, 250 and 125. Half of 125 is below the
    // target, so the last step goes straight to 100. An axis that grows gets its final length in
    // the first step.
    if (halfWidth > newWidth || halfHeight > newHeight) {
        return Resized(halfWidth, halfHeight).Resized(newWidth, newHeight);
    }
    Image result(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        const Taps rows(y, newHeight, height);
        for (int x = 0; x < newWidth; ++x) result.At(x, y) = Sample(*this, Taps(x, newWidth, width), rows);
    }
    return result;
}

Image Image::Covering(int newWidth, int newHeight) const {
    if (IsEmpty() || newWidth < 1 || newHeight < 1) return {};
    // To cover 100 by 100, a 400 by 300 picture is too wide: 300 columns are kept, starting at
    // column 50. The comparison is made in 64 bits so that its products cannot overflow.
    const bool tooWide = std::int64_t{width} * newHeight > std::int64_t{height} * newWidth;
    const int keptWidth = tooWide ? std::max(1, height * newWidth / newHeight) : width;
    const int keptHeight = tooWide ? height : std::max(1, width * newHeight / newWidth);
    const int left = (width - keptWidth) / 2;
    const int top = (height - keptHeight) / 2;
    Image kept(keptWidth, keptHeight);
    for (int y = 0; y < keptHeight; ++y) {
        const auto row =
            GetPixels().subspan(static_cast<std::size_t>(top + y) * static_cast<std::size_t>(width) +
                                    static_cast<std::size_t>(left),
                                keptWidth);
        std::ranges::copy(row, kept.GetPixels().begin() + static_cast<std::ptrdiff_t>(y) * keptWidth);
    }
    return kept.Resized(newWidth, newHeight);
}

Pixel GetAverageColour(const Image& texture) {
    if (texture.IsEmpty()) return {};
    // Clear pixels count as much as opaque ones, as their alpha is not consulted.
    const auto mean = [pixels = texture.GetPixels()](std::uint8_t Pixel::* channel) {
        std::size_t sum = 0;
        for (const Pixel& pixel : pixels) sum += pixel.*channel;
        return static_cast<std::uint8_t>(sum / pixels.size());
    };
    return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), 0};
}

}  // namespace brindlecot
