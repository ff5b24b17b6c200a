#include "atlas_baker/ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "atlas_baker/ArtDocument.h"
#include "atlas_baker/Rasteriser.h"

namespace brindlecot {
namespace {

constexpr int kColumns = 12;
constexpr int kPitch = 128;
constexpr float kSpriteSide = 96;
constexpr float kSpriteLeft = 16;
constexpr float kSpriteTop = 8;

/// The sprite is fitted into its cell's square and clipped to its own box, as the atlas clips it: what a
/// sheet draws beyond its view box never reaches the game.
std::string LabelledSprite(const Symbol& symbol, int place) {
    const float scale = kSpriteSide / std::max(symbol.size.x, symbol.size.y);
    const float width = symbol.size.x * scale;
    const float height = symbol.size.y * scale;
    return fmt::format(
        R"svg(<g transform="translate({1} {2})">)svg"
        R"svg(<svg x="{3}" y="{4}" width="{5}" height="{6}" viewBox="0 0 {7} {8}" overflow="hidden">)svg"
        R"svg(<use href="#{0}" width="{7}" height="{8}"/></svg>)svg"
        R"(<text x="64" y="119" font-family="sans-serif" font-size="10" text-anchor="middle">{0}</text></g>)",
        symbol.name, place % kColumns * kPitch, place / kColumns * kPitch,
        kSpriteLeft + (kSpriteSide - width) / 2, kSpriteTop + (kSpriteSide - height) / 2, width, height,
        symbol.size.x, symbol.size.y);
}

}  // namespace

void WriteContactSheet(const ArtDocument& document, const std::string& filter,
                       const std::filesystem::path& path) {
    const std::regex pattern(filter);
    std::string sheet = R"(<g id="contact-sheet"><rect width="100%" height="100%" fill="#bfe3ee"/>)";
    int count = 0;
    for (const Symbol& symbol : document.GetSymbols()) {
        if (std::regex_search(symbol.name, pattern) ||
            std::regex_search(symbol.sheet.filename().string(), pattern)) {
            sheet += LabelledSprite(symbol, count++);
        }
    }
    // Else a mistyped filter would give a blank sheet, as if the sprites it meant were empty.
    if (count == 0) throw std::runtime_error(fmt::format("no sprite or sheet matches \"{}\"", filter));
    std::string svg = document.ToSvg();
    svg.insert(svg.rfind("</svg>"), sheet + "</g>");
    Rasteriser(svg).WritePng("contact-sheet", kColumns * kPitch, ((count - 1) / kColumns + 1) * kPitch, path);
}

}  // namespace brindlecot
