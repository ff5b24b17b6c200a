#include <cmath>
#include <set>

#include "core/EventManager.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/GameTest.h"
#include "world/DropObject.h"
#include "world/RandomObjectSelector.h"

namespace brindlecot {
namespace {

using testing::UnorderedElementsAre;
using DropTest = FlatWorldTest;

TEST_F(DropTest, DropsOfOneKindAtOneSpotInOneFrameBecomeOneObject) {
    const auto drop = [](const char* name, int amount, float metaData = 0, Vec2 at = {8, 3},
                         int layer = kMainLayer) {
        GetWorld().SpawnDropObject(Item(name), metaData, amount, at, layer);
    };
    int dropped = 0;
    EventManager::StartListening(Events::kItemDropped, GetWorld(), [&dropped] { ++dropped; });
    drop("Dirt", 1);
    drop("Sand", 2);
    drop("Dirt", 4);
    drop("Sand", 8);
    drop("Sand", 16, 7);
    GetWorld().SpawnDropObject(ItemBase::Empty(), 0, 1, {8, 3}, kMainLayer);
    Run(0.1s);
    EXPECT_EQ(dropped, 1) << "once, in the frame of the drops";
    drop("Dirt", 32);
    drop("Dirt", 64, 0, {8, 3}, kMainLayer + 1);
    // Pushed up off the dirt, stone joins the stone nearby; dirt with a spot of its own stays apart.
    drop("Stone", 1, 0, {9.8f, 3});
    drop("Stone", 2);
    drop("Dirt", 128, 0, {9, 3});
    Run(0.1s);
    EXPECT_THAT(Drops(), UnorderedElementsAre(Stack("Dirt", 5), Stack("Sand", 10), Stack("Sand", 16),
                                              Stack("Dirt", 32), Stack("Dirt", 64), Stack("Stone", 3),
                                              Stack("Dirt", 128)));
    EXPECT_EQ(dropped, 2);
}

// What does not fit stays on the ground, and is tried again only after a pause, however long the player
// stays.
TEST_F(DropTest, APlayerWithRoomForSomeUnitsTakesThoseAndTheRestAfterAPause) {
    SlotStore& bag = GetInventory().GetBag().GetStore();
    FillWithStone(bag);
    FillWithStone(GetInventory().GetToolbar().GetStore());
    const int stackLimit = Item("Dirt").stackLimit;
    bag.Set(4, Units("Dirt", stackLimit - 3));
    GetWorld().SpawnDropObject(Item("Dirt"), 0, 10, GetWorld().links.player->GetPosition(), kMainLayer);
    Run(0.5s);
    EXPECT_EQ(CountDropped("Dirt"), 7);

    bag.Set(0, {});
    Run(1s);
    EXPECT_EQ(CountDropped("Dirt"), 7);
    Run(1.2s);
    EXPECT_EQ(CountDropped("Dirt"), 0);
    EXPECT_EQ(Count("Dirt"), stackLimit + 7);
}

TEST_F(DropTest, APickUpIsHeardOnlyWhileTheInventoryIsClosed) {
    for (const bool open : {false, true}) {
        if (open) InventoryScreen::instance->Open();
        const int before = GetEngine().GetAudio().CountPlays("pickup");
        GetWorld().SpawnDropObject(Item("Dirt"), 0, 3, GetWorld().links.player->GetPosition(), kMainLayer);
        Run(0.5s);
        EXPECT_EQ(CountDropped("Dirt"), 0) << open;
        EXPECT_EQ(GetEngine().GetAudio().CountPlays("pickup") - before, open ? 0 : 1) << open;
    }
}

TEST_F(DropTest, ADropRestsOnItsOwnLayerAndOtherwiseFallsIntoTheKillZone) {
    GetWorld().SpawnDropObject(Item("Dirt"), 0, 3, {8, 3}, kMainLayer);
    GetWorld().SpawnDropObject(Item("Sand"), 0, 3, {8, 3}, kBackLayer);
    Run(10s);
    EXPECT_THAT(Drops(), UnorderedElementsAre(Stack("Dirt", 3)));
}

// Each further kind at one spot goes up a little, but never into the block above.
TEST_F(DropTest, ManyKindsSpilledInALowRoomStayBelowItsCeiling) {
    for (int x = 6; x <= 10; ++x) {
        for (int y = 4; y <= 6; ++y) Place("Stone", Cell{x, y});
    }
    int spilled = 0;
    for (const ItemBase* item : GetData().ReturnAllItems()) {
        if (!item || spilled == 24) continue;
        GetWorld().SpawnDropObject(*item, item->metaData, 1, {8, 2}, kMainLayer);
        ++spilled;
    }
    Run(5s);
    int found = 0;
    for (const RigidBody* body : GetEngine().GetPhysics().GetBodies()) {
        if (!body->GetObject().GetComponent<DropObject>()) continue;
        ++found;
        EXPECT_LT(body->GetObject().GetPosition().y, 3.5f) << body->GetObject().GetName();
    }
    EXPECT_EQ(found, spilled);
}

// Drops pass through one another: a spilled chest would show only its last stack if every picture sat on its
// body. The first five of a heap lie side by side; drops elsewhere keep their picture centred.
TEST_F(DropTest, TheStacksOfASpilledChestEachShowInTheHeap) {
    for (const char* name : {"Dirt", "Sand", "Stone", "Gravel", "Clay", "Flint"})
        GetWorld().SpawnDropObject(Item(name), 0, 1, {8, 3}, kMainLayer);
    GetWorld().SpawnDropObject(Item("Dirt"), 0, 1, {12, 3}, kMainLayer);
    Run(3s);
    std::set<int> places;  // In hundredths of a cell.
    int heap = 0;
    for (const RigidBody* body : GetEngine().GetPhysics().GetBodies()) {
        const SceneObject& drop = body->GetObject();
        if (!drop.GetComponent<DropObject>()) continue;
        const SceneObject& picture = *drop.GetChildren().front();
        if (drop.GetPosition().x > 10) {
            EXPECT_EQ(picture.GetLocalPosition(), Vec2{}) << drop.GetName();
        } else {
            ++heap;
            places.insert(static_cast<int>(std::lround(picture.GetPosition().x * 100)));
        }
    }
    EXPECT_EQ(heap, 6);
    EXPECT_EQ(places.size(), 5u);
}

TEST_F(DropTest, WeightedDrawsKeepTheirOdds) {
    using namespace RandomObjectSelector;
    const ItemAndAmount list[] = {{&Item("Sand"), 4}, {&Item("Stone"), 0}, {&Item("Dirt"), 2}};
    const auto share = [](auto draw, std::string_view name) {
        constexpr int kDraws = 20'000;
        int wins = 0;
        for (int i = 0; i < kDraws; ++i) wins += draw().itemName == name;
        return static_cast<double>(wins) / kDraws;
    };
    const auto plain = [&]() -> auto& { return GetRandomItemFromDropChances(list); };
    const auto lucky = [&]() -> auto& { return GetRandomItemFromDropChances(list, 0.4f); };
    const auto always = [&]() -> auto& { return *AlwaysGetRandomItemFromDropChances(list); };

    EXPECT_NEAR(share(plain, "Sand"), 0.25, 0.015);
    EXPECT_NEAR(share(plain, ""), 0.25, 0.015);
    EXPECT_EQ(share(plain, "Stone"), 0);
    EXPECT_NEAR(share(lucky, "Dirt"), 1 / 1.2, 0.015);
    EXPECT_NEAR(share(lucky, "Sand"), 1 - 1 / 1.2, 0.015);  // The least likely entry loses its share first.
    EXPECT_NEAR(share(always, "Dirt"), 0.75, 0.015);
    EXPECT_EQ(AlwaysGetRandomItemFromDropChances({}), nullptr);
    // The creatures' draw does not leave out an amount of 0, as the items' does: its weight is unbounded.
    EXPECT_EQ(GetRandomObjectFromDropChances(std::array{1, 0}), 1u);
}

}  // namespace
}  // namespace brindlecot
