#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "atlas_baker/ArtDocument.h"
#include "atlas_baker/ContactSheet.h"
#include "engine/platform/TemporaryFolder.h"

namespace brindlecot {
namespace {

constexpr std::uint32_t kRed = 0xffff0000;

/// The pixel of the sheet's first cell at that point, as ARGB.
std::uint32_t PixelAt(const std::filesystem::path& png, int x, int y) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
        cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
    EXPECT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
    const auto* row =
        cairo_image_surface_get_data(image.get()) + y * cairo_image_surface_get_stride(image.get());
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// A tile that draws past its edges, so that its neighbours continue its pattern, is cut there in the game; a
// sheet that showed the overhang would hide a seam and show a sprite larger than the player ever sees.
TEST(ContactSheetTest, ShowsEachSpriteCutToItsOwnBoxAsTheGameDoes) {
    struct Case {
        const char* viewBox;
        int x, y;  ///< A point of the first cell.
        bool red;
    };
    const Case cases[] = {
        {"0 0 64 64", 64, 56, true},    // The middle of the sprite.
        {"0 0 64 64", 8, 56, false},    // Left of its box.
        {"0 0 64 64", 120, 56, false},  // Right of it.
        {"0 0 64 64", 64, 4, false},    // Above it.
        {"0 0 32 64", 64, 56, true},    // A narrow sprite is centred.
        {"0 0 32 64", 30, 56, false},   // and cut at its own width, not the cell's.
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.viewBox);
        TemporaryFolder folder;
        const auto sheet = folder.GetPath() / "tiles.svg";
        std::ofstream(sheet)
            << R"(<svg xmlns="http://www.w3.org/2000/svg"><symbol id="overhang" viewBox=")" << test.viewBox
            << R"("><rect x="-64" y="-64" width="192" height="192" fill="#f00"/></symbol></svg>)";
        const auto png = folder.GetPath() / "sheet.png";
        WriteContactSheet(ArtDocument({sheet}), "overhang", png);
        EXPECT_EQ(PixelAt(png, test.x, test.y) == kRed, test.red);
    }
}

TEST(ContactSheetTest, RefusesAFilterThatMatchesNothing) {
    TemporaryFolder folder;
    const auto sheet = folder.GetPath() / "tiles.svg";
    std::ofstream(sheet)
        << R"(<svg xmlns="http://www.w3.org/2000/svg"><symbol id="tile" viewBox="0 0 8 8"/></svg>)";
    const auto png = folder.GetPath() / "sheet.png";

    EXPECT_THROW(WriteContactSheet(ArtDocument({sheet}), "tyle", png), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
}  // namespace brindlecot
