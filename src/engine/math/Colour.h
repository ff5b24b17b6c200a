#pragma once

#include <cstdint>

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

inline constexpr Colour kWhite{};
inline constexpr Colour kBlack{0, 0, 0, 1};

}  // namespace brindlecot
