/*
 * Checks that removing a word takes out each occurrence, and that an empty word changes nothing.
 */
#include <gtest/gtest.h>

#include "engine/text/Text.h"

namespace brindlecot {
namespace {

TEST(TextTest, EveryOccurrenceOfAWordIsRemoved) {
    EXPECT_EQ(removeStringFromString("GrownWheatGrownGrown", "Grown"), "Wheat");
    EXPECT_EQ(removeStringFromString("Wheat", ""), "Wheat");
}

}  // namespace
}  // namespace brindlecot
