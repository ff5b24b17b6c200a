#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/AtlasFormat.h"

namespace brindlecot {

/// A `<symbol>` of a sheet. Lengths are in drawing units.
struct Symbol {
    std::string name;
    std::filesystem::path sheet;
    atlas_format::Point size;
    atlas_format::Point pivot;
    float border = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

/// All sheets joined into one SVG document, so that each can use the shapes and styles of the others.
/// Faults are thrown as `std::runtime_error`s that name the sheet.
class ArtDocument {
public:
    explicit ArtDocument(const std::vector<std::filesystem::path>& sheets);

    const std::vector<Symbol>& GetSymbols() const { return symbols; }

    /// The document, with one element for each symbol that draws it from the origin, a unit to a pixel.
    std::string ToSvg() const;
    static std::string GetElementId(const Symbol& symbol) { return "baked-" + symbol.name; }

private:
    void AddSheet(const std::filesystem::path& sheet);
    void AddTag(std::string_view tag, const std::filesystem::path& sheet);

    std::string definitions;
    std::vector<Symbol> symbols;
    std::map<std::string, std::filesystem::path> sheetOfId;
    std::map<std::string, std::filesystem::path> sheetOfReference;
};

}  // namespace brindlecot
