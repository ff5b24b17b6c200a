#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace brindlecot {

/// Red, green, blue and opacity, each 0 to 1, not premultiplied. White by default.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Colour Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Colour, Colour) = default;
    friend constexpr Colour operator+(Colour p, Colour q) {
        return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
    }
    friend constexpr Colour operator-(Colour p, Colour q) {
        return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a};
    }
    friend constexpr Colour operator*(Colour p, Colour q) {
        return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
    }
    friend constexpr Colour operator*(Colour p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }
};

/// The number that a run of hexadecimal digits spells, as in "#rrggbb"; nothing if any is not a digit.
inline std::optional<std::uint32_t> ReadHexDigits(std::string_view digits) {
    constexpr int kHexadecimal = 16;
    std::uint32_t value = 0;
    const char* begin = digits.data();
    const char* end = begin + digits.size();
    const auto [last, error] = std::from_chars(begin, end, value, kHexadecimal);
    if (digits.empty() || error != std::errc{} || last != end) return std::nullopt;
    return value;
}

inline constexpr Colour kWhite{};
inline constexpr Colour kBlack{0, 0, 0, 1};

}  // namespace brindlecot
