#include <gmock/gmock.h>

#include <set>

#include "engine/containers/CalendarQueue.h"
#include "support/Dice.h"

namespace brindlecot {
namespace {

struct Entry {
    double due;
    int serial;

    bool operator<(const Entry& other) const {
        return due != other.due ? due < other.due : serial < other.serial;
    }
};

// Against a sorted set: entries far beyond the buckets' reach, steps of a frame and jumps of minutes,
// ties of due time, and entries pushed while the due ones are taken, some of them due already.
TEST(CalendarQueueTest, EntriesComeOutAsASortedSetWouldGiveThem) {
    CalendarQueue<Entry> queue;
    std::set<Entry> expected;
    Dice dice(11);
    int serial = 0;
    double now = 0;
    const auto push = [&](double due) {
        const Entry entry{due, ++serial};
        queue.Push(entry);
        expected.insert(entry);
    };

    for (int frame = 0; frame < 3000; ++frame) {
        for (int count = dice.Below(4); count > 0; --count) {
            push(dice.Below(5) == 0 ? now + 1.0 / 64
                                    : now + dice.Between(0, 600) * (dice.Below(2) ? 1 : 0.01));
        }
        now += dice.Below(100) == 0 ? 300 : 1.0 / 60;
        queue.CollectDue(now);
        while (queue.HasReady()) {
            const Entry taken = queue.TakeReady();
            ASSERT_FALSE(expected.empty());
            ASSERT_EQ(taken.serial, expected.begin()->serial) << "at " << now;
            ASSERT_LE(taken.due, now);
            expected.erase(expected.begin());
            if (dice.Below(10) == 0) push(now - dice.Below(2) * 0.001);
        }
        ASSERT_TRUE(expected.empty() || expected.begin()->due > now) << "at " << now;
    }
}

// A delay read from a damaged file may reach past any time that a bucket index can hold.
TEST(CalendarQueueTest, AnEntryBeyondEveryBucketWaitsWithoutDisturbingTheOthers) {
    CalendarQueue<Entry> queue;
    queue.Push({INFINITY, 1});
    queue.Push({1e30, 2});
    queue.Push({-INFINITY, 3});
    queue.Push({2, 4});
    std::vector<int> taken;
    for (const double now : {1.0, 3.0, 1e6}) {
        queue.CollectDue(now);
        while (queue.HasReady()) taken.push_back(queue.TakeReady().serial);
    }
    EXPECT_THAT(taken, testing::ElementsAre(3, 4));
}

}  // namespace
}  // namespace brindlecot
