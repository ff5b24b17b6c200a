/*
 * Covers pictures in memory and the atlas file they come from. The image tests encode, shrink,
 * crop and average small pictures whose results can be worked out by hand. The atlas tests look up
 * sprites by name, check the direction and area of an outline, and feed the reader files that are
 * absent or cut short.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/AtlasFile.h"
#include "engine/platform/AssetError.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TemporaryFolder.h"

namespace brindlecot {
namespace {

TEST(ImageTest, APngReadsBackTheSameAndADamagedOneIsRefused) {
    const Image image = Atlas::GetImage(*Atlas::Get("fx_glow"));
    const std::string png = image.EncodePng();
    EXPECT_TRUE(Image::DecodePng(png) == image);
    EXPECT_FALSE(Image::DecodePng(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(Image::DecodePng("no picture"));
}

TEST(ImageTest, ShrinkingCountsEveryPixelByItsOpacity) {
    Image image(8, 1, {0, 255, 0, 0});
    image.At(0, 0) = {200, 0, 0, 240};
    // Weighted by opacity, the colour is 200 * 240 / 240 = 200 red, and the opacity is 240 / 8 =
    // 30. A plain average would let the invisible green in, giving about 25 red and 223 green.
    EXPECT_EQ(image.Resized(1, 1).At(0, 0), (Pixel{200, 0, 0, 30}));
}

TEST(ImageTest, CoveringASizeOfAnotherShapeCutsOffTheSidesAndKeepsTheMiddle) {
    constexpr Pixel kSide{255, 0, 0, 255};
    constexpr Pixel kMiddle{0, 255, 0, 255};
    for (const bool wide : {true, false}) {
        const int length = 40;
        const int across = 10;
        Image image(wide ? length : across, wide ? across : length, kSide);
        for (int along = 10; along < 30; ++along) {
            for (int side = 0; side < across; ++side)
                (wide ? image.At(along, side) : image.At(side, along)) = kMiddle;
        }
        // The wide picture, 40 x 10, scales by 0.9 to 36 x 9 and loses 10 columns at each side,
        // which leaves source columns 11 to 29, all of the middle colour. The tall one scales by
        // 1.6 to 16 x 64 and keeps the 9 rows about its centre.
        const Image covered = image.Covering(16, 9);
        ASSERT_EQ(covered.GetWidth(), 16);
        ASSERT_EQ(covered.GetHeight(), 9);
        if (wide) {
            EXPECT_EQ(covered.At(0, 0), kMiddle);
            EXPECT_EQ(covered.At(15, 8), kMiddle);
        } else {
            EXPECT_EQ(covered.At(8, 0), kMiddle) << "the middle rows of a tall picture";
        }
    }
}

TEST(ImageTest, TheAverageColourIsTruncatedAndTransparent) {
    Image image(2, 1, {255, 0, 10, 255});
    image.At(1, 0) = {254, 5, 20, 0};
    // Red is (255 + 254) / 2 = 254.5, cut to 254, and green 2.5, cut to 2. Opacity is 0 whatever
    // the pixels hold.
    EXPECT_EQ(GetAverageColour(image), (Pixel{254, 2, 15, 0}));
}

TEST(AtlasTest, AnUnknownNameIsLoggedAndGivesAPlaceholder) {
    const Log::Capture log;
    EXPECT_EQ(Atlas::Find("nothing_at_all"), nullptr);
    EXPECT_NE(Atlas::Get("nothing_at_all"), nullptr);
    // Both lookups together log a single line.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(AtlasTest, AnOutlineRunsCounterClockwiseAroundThePicture) {
    const Sprite& triangle = *Atlas::Get("fx_layer_0");
    float area = 0;
    // Starting from the last point closes the loop, so the edge from last to first is summed too.
    Vec2 previous = triangle.outline.back();
    for (const Vec2 point : triangle.outline) {
        // The shoelace formula gives a positive area only for a counter-clockwise outline with y
        // pointing up.
        area += (previous.x * point.y - point.x * previous.y) / 2;
        previous = point;
        EXPECT_TRUE(point.x < 0 && point.y > 0) << "the picture lies above and left of its pivot";
    }
    EXPECT_NEAR(area / (triangle.size.x * triangle.size.y), 0.45f, 0.1f);
}

TEST(AtlasTest, AMissingOrShortenedFileIsAnAssetError) {
    const TemporaryFolder folder;
    const auto path = folder.GetPath() / "sprites.atlas";
    // Nothing has been written yet, so this is the case of the absent file.
    EXPECT_THROW(AtlasFile{path}, AssetError);
    const std::string whole = Resources::Read("sprites.atlas");
    for (const std::size_t length : {std::size_t{40}, whole.size() - 1}) {
        // The write returns a value that tests false when it succeeds.
        ASSERT_FALSE(Files::WriteAtomically(path, whole.substr(0, length)));
        EXPECT_THROW(AtlasFile{path}, AssetError);
    }
}

}  // namespace
}  // namespace brindlecot
