/*
 * Checks the map's order, the stability of its values and its copies. The random test makes the
 * same changes to a plain vector of pairs and compares the two.
 */
#include <gmock/gmock.h>

#include "engine/containers/OrderedMap.h"
#include "support/Dice.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Pair;

TEST(OrderedMapTest, RandomChangesLeaveTheEntriesInInsertionOrder) {
    OrderedMap<int, int> map;
    std::vector<std::pair<int, int>> expected;
    Dice dice(7);
    for (int step = 0; step < 5000; ++step) {
        // Only 300 keys for 5000 steps, so many steps meet a key that is already there.
        const int key = dice.Below(300) - 150;
        const auto known = std::ranges::find(expected, key, &std::pair<int, int>::first);
        const bool isKnown = known != expected.end();
        if (dice.Below(3) == 0) {
            ASSERT_EQ(map.Erase(key), isKnown);
            if (isKnown) expected.erase(known);
        } else {
            // A known key keeps its place and takes the new value; one that was erased before goes
            // to the end.
            map.Set(key, step);
            (isKnown ? *known : expected.emplace_back()) = {key, step};
        }
    }
    EXPECT_EQ(map.size(), expected.size());
    EXPECT_THAT(map, ElementsAreArray(expected));
}

TEST(OrderedMapTest, AValueStaysWhereItIsWhileOthersComeAndGo) {
    OrderedMap<int, std::string> map;
    const std::string* kept = &map.FindOrAdd(-1, "kept");
    // Growing, erasing and then moving the map must all leave the first value at its address, so
    // pointers to values can be kept.
    for (int key = 0; key < 10'000; ++key) map[key] = "other";
    for (int key = 0; key < 10'000; key += 2) map.Erase(key);
    const auto moved = std::move(map);
    EXPECT_EQ(moved.Find(-1), kept);
    EXPECT_EQ(*kept, "kept");
}

TEST(OrderedMapTest, ACopyIsIndependentAndEveryValueIsDestroyed) {
    const auto shared = std::make_shared<int>();
    {
        OrderedMap<std::string, std::shared_ptr<int>> map{{"b", shared}, {"a", shared}};
        auto copy = map;
        copy.Erase("b");
        map.Clear();
        EXPECT_THAT(map, IsEmpty());
        EXPECT_THAT(copy, ElementsAre(Pair("a", shared)));
    }
    // Only the local pointer is left; a value not destroyed by Erase, Clear or a destructor would
    // keep the count higher.
    EXPECT_EQ(shared.use_count(), 1);
}

}  // namespace
}  // namespace brindlecot
