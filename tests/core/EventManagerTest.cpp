/*
 * Tests the event bus: who hears an event, in which order, and what happens when listeners or the
 * bus go away. Each listener made by the fixture writes its number into one shared list, and
 * raising an event hands that list over and empties it, so a test reads the calls as a row of
 * numbers.
 */
#include "core/EventManager.h"
#include "engine/platform/Log.h"
#include "support/EngineTest.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EventManagerTest : public EngineTest {
protected:
    // Gives each listener an owner on an object of its own, so that stopping or destroying one
    // leaves the rest alone. The mark is noted before the extra action runs.
    Component& Listen(std::string_view name, int mark, std::function<void()> andThen = [] {}) {
        Component& owner = CreateObject().AddComponent<Component>();
        EventManager::StartListening(name, owner, [=, this] {
            heard.push_back(mark);
            andThen();
        });
        return owner;
    }

    // The exchange clears the list, so marks from an earlier raise cannot show up in the next
    // result.
    std::vector<int> Raise(std::string_view name) {
        EventManager::TriggerEvent(name);
        return std::exchange(heard, {});
    }

    EventManager& bus = CreateObject().AddComponent<EventManager>();
    std::vector<int> heard;
};

TEST_F(EventManagerTest, ListenersRunInOrderAndOnlyInTheirChannel) {
    Component& owner = Listen("Event", 1);
    Listen("Event", 2);
    // Names are case-sensitive, so this one stays silent. So does the next listener, which waits
    // for the same event with a string.
    Listen("event", 3);
    EventManager::StartListeningWithString("Event", owner, [this](std::string_view) { heard.push_back(4); });
    EXPECT_THAT(Raise("Event"), ElementsAre(1, 2));
    EventManager::StopListening("Event", owner);
    EXPECT_THAT(Raise("Event"), ElementsAre(2));
}

// Subscribing does not check for a pair of name and owner that is already there, and stopping
// removes all that match.
TEST_F(EventManagerTest, AListenerAddedTwiceRunsTwiceAndOneStopEndsBoth) {
    Component& owner = Listen("Event", 1);
    EventManager::StartListening("Event", owner, [this] { heard.push_back(1); });
    EXPECT_THAT(Raise("Event"), ElementsAre(1, 1));
    EventManager::StopListening("Event", owner);
    EXPECT_THAT(Raise("Event"), IsEmpty());
}

// In the first raise, 1 stops 2, destroys 3 and adds 4. Listener 2 still runs, as the change
// counts from the next raise, but 3 does not, as its owner is gone. The second raise reaches 1 and
// 4.
TEST_F(EventManagerTest, ChangesDuringARaiseWaitForTheNextButADestroyedOwnerIsNeverCalled) {
    Handle<Component> stopped;
    Handle<Component> destroyed;
    Listen("Event", 1, [&] {
        // In the second raise the handle is empty because its object is gone, so the changes are
        // made once and no further listener is added.
        if (!destroyed) return;
        EventManager::StopListening("Event", *stopped);
        destroyed->Destroy();
        Listen("Event", 4);
    });
    stopped = Listen("Event", 2);
    destroyed = Listen("Event", 3);
    EXPECT_THAT(Raise("Event"), ElementsAre(1, 2));
    EXPECT_THAT(Raise("Event"), ElementsAre(1, 4));
}

TEST_F(EventManagerTest, SubscriptionsEndWithTheirBus) {
    Listen("Event", 1);
    bus.Destroy();
    const Log::Capture log;
    EXPECT_THAT(Raise("Event"), IsEmpty());
    CreateObject().AddComponent<EventManager>();
    EXPECT_THAT(Raise("Event"), IsEmpty());
    // Two raises, one without a bus and one on a new bus without listeners, leave a single line in
    // the log between them.
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace brindlecot
