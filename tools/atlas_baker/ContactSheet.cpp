#include "atlas_baker/ContactSheet.h"

#include <fmt/format.h>

#include <regex>

#include "atlas_baker/ArtDocument.h"
#include "atlas_baker/Rasteriser.h"

namespace brindlecot {
namespace {

constexpr int kColumns = 12;
constexpr int kPitch = 128;

std::string LabelledSprite(const std::string& name, int place) {
    return fmt::format(
        R"svg(<g transform="translate({1} {2})"><use href="#{0}" x="16" y="8" width="96" height="96"/>)svg"
        R"(<text x="64" y="119" font-family="sans-serif" font-size="10" text-anchor="middle">{0}</text></g>)",
        name, place % kColumns * kPitch, place / kColumns * kPitch);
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
            sheet += LabelledSprite(symbol.name, count++);
        }
    }
    std::string svg = document.ToSvg();
    svg.insert(svg.rfind("</svg>"), sheet + "</g>");
    Rasteriser(svg).WritePng("contact-sheet", kColumns * kPitch, ((count - 1) / kColumns + 1) * kPitch, path);
}

}  // namespace brindlecot
