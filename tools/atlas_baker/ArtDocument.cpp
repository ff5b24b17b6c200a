/*
 * Joins several SVG sheets into one document and measures the symbols in them for baking. The
 * constructor reads the sheets in turn, appends the content of each root element to the shared
 * definitions and scans its tags for ids, links and symbols. Links are checked after the last
 * sheet, so a sheet may use an id that a later one defines. ToSvg then writes the definitions
 * once, followed by one scaled use of each symbol. Faults are thrown with the name of the sheet
 * they come from.
 */
#include "atlas_baker/ArtDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "atlas_baker/Rasteriser.h"
#include "engine/platform/Files.h"

namespace brindlecot {
namespace {

// The sheets lose their own root elements when joined, so this one must declare the xlink prefix
// that their links may use.
constexpr std::string_view kRoot =
    R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">)";
/// Pixels to a drawing unit. Backdrops are baked at one, to spare memory.
constexpr float kScale = 2;
// Compared with the longer side, in drawing units: 512 is still baked at two pixels a unit, and
// anything above it at one.
constexpr float kBackdropSide = 512;

[[noreturn]] void Fail(const std::filesystem::path& sheet, const std::string& fault) {
    throw std::runtime_error(fmt::format("{}: {}", sheet.string(), fault));
}

std::string ReadSheet(const std::filesystem::path& sheet) {
    std::optional<std::string> text = Files::Read(sheet);
    if (!text) Fail(sheet, "cannot be read");
    // Parsed alone first, so that a malformed sheet is named, which a fault of the joined document is not.
    try {
        Rasteriser{*text};
    } catch (const std::runtime_error& error) {
        Fail(sheet, error.what());
    }
    return std::move(*text);
}

/// Empty when the tag has no such attribute.
std::string Attribute(std::string_view tag, std::string_view name) {
    const std::string key = fmt::format("{}=", name);
    for (auto at = tag.find(key); at != tag.npos; at = tag.find(key, at + 1)) {
        // A match must follow white space, or it is the tail of a longer name. Looking for href
        // thus passes over xlink:href, where a colon stands before the match.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        const auto quote = at + key.size();
        if (quote >= tag.size() || (tag[quote] != '"' && tag[quote] != '\'')) continue;
        return std::string(tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1));
    }
    return {};
}

/// The attribute's numbers, which must be as many as `fallback` holds.
std::vector<float> Numbers(std::string_view tag, std::string_view name, const std::vector<float>& fallback) {
    std::string text = Attribute(tag, name);
    if (text.empty()) return fallback;
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    // Reading stops at the first thing that is no number. In "12px" that is before the end of the
    // text, so the value is refused although a number was found.
    if (!stream.eof() || numbers.size() != fallback.size()) {
        throw std::runtime_error(fmt::format("{} must be {} number(s)", name, fallback.size()));
    }
    return numbers;
}

void ReadMeasures(std::string_view tag, Symbol& symbol) {
    const auto box = Numbers(tag, "viewBox", {0, 0, 0, 0});
    symbol.size = {box[2], box[3]};
    // The pivot is written in the drawing's coordinates but stored from the box's corner. For a
    // viewBox of "10 20 30 40" the default is the centre (25, 40), stored as (15, 20).
    const auto pivot = Numbers(tag, "data-pivot", {box[0] + box[2] / 2, box[1] + box[3] / 2});
    symbol.pivot = {pivot[0] - box[0], pivot[1] - box[1]};
    symbol.border = Numbers(tag, "data-border", {0})[0];
    const float scale =
        Numbers(tag, "data-scale", {std::max(box[2], box[3]) > kBackdropSide ? 1 : kScale})[0];
    // Rounded up so that a fraction of a pixel is not cut off: 10.25 units at scale 2 make 20.5,
    // hence 21 pixels.
    symbol.pixelWidth = static_cast<int>(std::ceil(box[2] * scale));
    symbol.pixelHeight = static_cast<int>(std::ceil(box[3] * scale));
    const auto [shorter, longer] = std::minmax(symbol.pixelWidth, symbol.pixelHeight);
    // A missing viewBox ends up here too, because its fallback of zeros gives a side of 0 pixels.
    if (shorter < 1 || longer > atlas_format::kMaxSide) {
        throw std::runtime_error(
            fmt::format("needs a viewBox of 1 to {} pixels a side", atlas_format::kMaxSide));
    }
}

}  // namespace

ArtDocument::ArtDocument(const std::vector<std::filesystem::path>& sheets) {
    for (const auto& sheet : sheets) AddSheet(sheet);
    for (const auto& [id, sheet] : sheetOfReference) {
        if (!sheetOfId.contains(id)) Fail(sheet, fmt::format("uses \"#{}\", which no sheet defines", id));
    }
}

std::string ArtDocument::ToSvg() const {
    std::string svg = fmt::format("{}<defs>{}</defs>", kRoot, definitions);
    for (const Symbol& symbol : symbols) {
        // The scale comes from the rounded pixels, so the symbol fills them exactly: 21 / 10.25
        // instead of 2. The sizes cannot be zero, as ReadMeasures refuses those. The raw string
        // needs its own delimiter because the text contains a bracket followed by a quote.
        svg +=
            fmt::format(R"svg(<use id="{}" href="#{}" width="{}" height="{}" transform="scale({} {})"/>)svg",
                        GetElementId(symbol), symbol.name, symbol.size.x, symbol.size.y,
                        static_cast<float>(symbol.pixelWidth) / symbol.size.x,
                        static_cast<float>(symbol.pixelHeight) / symbol.size.y);
    }
    return svg + "</svg>";
}

void ArtDocument::AddSheet(const std::filesystem::path& sheet) {
    const std::string text = ReadSheet(sheet);
    // Skips whatever precedes the root and the root's opening tag. The end is searched from the
    // back, so nested svg elements stay whole.
    const auto first = text.find('>', text.find("<svg")) + 1;
    const std::string_view body = std::string_view(text).substr(first, text.rfind("</svg>") - first);
    definitions += body;
    for (auto open = body.find('<'); open != body.npos;) {
        // A comment is passed over as a whole, so ids and links inside it do not count.
        const bool isComment = body.substr(open).starts_with("<!--");
        const auto close = body.find(isComment ? "-->" : ">", open);
        if (!isComment) AddTag(body.substr(open, close - open), sheet);
        open = body.find('<', close);
    }
}

void ArtDocument::AddTag(std::string_view tag, const std::filesystem::path& sheet) {
    // The leading # is dropped to match the plain ids. Emplace keeps the first sheet that uses an
    // id, and that is the one a missing definition is reported for.
    for (const auto* name : {"href", "xlink:href"}) {
        if (const auto link = Attribute(tag, name); !link.empty())
            sheetOfReference.emplace(link.substr(1), sheet);
    }
    const std::string id = Attribute(tag, "id");
    if (id.empty()) return;
    // Ids must be unique across all sheets because they end up in one document. On a clash,
    // earlier points to the sheet that took the id first.
    if (const auto [earlier, isNew] = sheetOfId.emplace(id, sheet); !isNew) {
        Fail(sheet, fmt::format("the id \"{}\" is already used in {}", id, earlier->second.string()));
    }
    if (!tag.starts_with("<symbol")) return;
    try {
        // The symbol is stored before it is measured. If measuring throws, the constructor fails
        // with it, so no finished document holds a half-filled symbol.
        ReadMeasures(tag, symbols.emplace_back(Symbol{.name = id, .sheet = sheet}));
    } catch (const std::runtime_error& error) {
        Fail(sheet, fmt::format("symbol \"{}\": {}", id, error.what()));
    }
}

}  // namespace brindlecot
