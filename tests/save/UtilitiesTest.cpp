/*
 * Checks the small helpers for free ids, text and colours on hand-worked values.
 */
#include <gtest/gtest.h>

#include "engine/containers/OrderedMap.h"
#include "save/Utilities.h"

namespace brindlecot::Utilities {
namespace {

TEST(UtilitiesTest, FreeIdsCountUpFromTheSmallestInUse) {
    using Table = OrderedMap<int, bool>;
    EXPECT_EQ(FirstFreeTree(Table{{3, true}, {0, true}, {1, true}}, 0), 2);
    EXPECT_EQ(FirstFreeTree(Table{{5, true}}, 0), 6);
    EXPECT_EQ(FirstFreeMob(Table{}, 4), 4);
}

TEST(UtilitiesTest, EveryOccurrenceOfAWordIsRemoved) {
    EXPECT_EQ(removeStringFromString("GrownWheatGrownGrown", "Grown"), "Wheat");
    // An empty word matches everywhere, so it has to leave the text as it is.
    EXPECT_EQ(removeStringFromString("Wheat", ""), "Wheat");
}

TEST(UtilitiesTest, TheAverageColourIsTruncatedAndTransparent) {
    Image image(2, 1, {255, 0, 10, 255});
    image.At(1, 0) = {254, 5, 20, 0};
    // Red is (255 + 254) / 2 = 254.5, cut to 254, and green is 5 / 2, cut to 2. Alpha is 0, where
    // an average would give 127.
    EXPECT_EQ(GetAverageColour(image), (Pixel{254, 2, 15, 0}));
}

}  // namespace
}  // namespace brindlecot::Utilities
