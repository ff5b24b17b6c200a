/*
 * Checks that a free id is counted up from the smallest key in use, with the second argument
 * returned for an empty table.
 */
#include <gtest/gtest.h>

#include "engine/containers/OrderedMap.h"
#include "save/FreeIds.h"

namespace brindlecot {
namespace {

TEST(FreeIdsTest, FreeIdsCountUpFromTheSmallestInUse) {
    using Table = OrderedMap<int, bool>;
    EXPECT_EQ(FirstFreeTree(Table{{3, true}, {0, true}, {1, true}}, 0), 2);
    EXPECT_EQ(FirstFreeTree(Table{{5, true}}, 0), 6);
    EXPECT_EQ(FirstFreeMob(Table{}, 4), 4);
}

}  // namespace
}  // namespace brindlecot
