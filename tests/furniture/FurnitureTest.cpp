/*
 * Places beds, doors, hatches and stairs and checks the cells they fill, what using and turning
 * them does, and what a reload keeps. Beds and doors fill two cells but share one record in the
 * active save, so either cell can be used or removed on behalf of the whole. Solid parts are
 * probed at points inside a cell, since turning or opening changes them within it. Sleeping joins
 * bed, clock and events: after a fade the hour becomes 8 and a spawn cell is sent.
 */
#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "environment/LightController.h"
#include "environment/WeatherManager.h"
#include "furniture/Door.h"
#include "player/Player.h"
#include "support/GameTest.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;

class FurnitureTest : public FlatWorldTest {
protected:
    static void Use(Cell cell, const ItemBase& held = ItemBase::Empty()) {
        EXPECT_FALSE(BlockAt<IInteractable>(cell).Interact(held, 0)) << "furniture uses nothing up";
    }

    static void Turn(Cell cell) { Use(cell, GetData().Item(ItemIds::kTurningKey)); }

    // A ray of length 0 tests the single point, and the mask limits it to solids on the main
    // layer.
    static bool IsSolid(Vec2 point) {
        return GetEngine()
            .GetPhysics()
            .Raycast(point, {1, 0}, 0, QueryFilter::Solids(MaskOf(kMainLayer)))
            .has_value();
    }

    static float Hour() { return WeatherManager::instance->GetCurrentTime(); }
    static bool BlocksLight(Cell cell) { return LightController::instance->BlocksLight({cell}); }
    static auto& LargeBlockRecords() { return ActiveSave().savableBlocks.largeBlockDictionary[kMainLayer]; }
};

TEST_F(FurnitureTest, RemovingEitherEndFreesBothCells) {
    struct Case {
        const char* block;
        Cell otherEnd;
        bool turned;
    };
    for (const Case& test :
         {Case{"Bed", {3, 2}, false}, Case{"Bed", {3, 2}, true}, Case{"Oak Door", {2, 3}, false}}) {
        for (Cell end : {Cell{2, 2}, test.otherEnd}) {
            Place(test.block, Cell{2, 2});
            if (test.turned) Turn({2, 2});
            SaveAndReload();
            // Both cells carry the block's name, turned or not, though a single record stands for
            // the pair.
            EXPECT_EQ(NameAt(Cell{2, 2}), test.block);
            EXPECT_EQ(NameAt(test.otherEnd), test.block);
            EXPECT_EQ(LargeBlockRecords().size(), 1u);

            GetWorld().RemoveTile({end});
            EXPECT_EQ(NameAt(Cell{2, 2}) + NameAt(test.otherEnd), "");
            EXPECT_TRUE(LargeBlockRecords().empty());
        }
    }
}

TEST_F(FurnitureTest, ANewBedLiesTheWayThePlayerFacesOrToTheRightWithNoPlayer) {
    Player::instance->Flip();
    Place("Bed", Cell{2, 2});
    Settle();
    EXPECT_EQ(NameAt(Cell{1, 2}), "Bed");

    // Takes the player link away for one placing; it is put back before the check.
    const Handle<IPlayerBody> player = std::exchange(GetWorld().links.player, {});
    Place("Bed", Cell{6, 2});
    Settle();
    GetWorld().links.player = player;
    EXPECT_EQ(NameAt(Cell{7, 2}), "Bed");
}

TEST_F(FurnitureTest, ABedSleepsOnlyAtNightAndInTheOpen) {
    std::vector<std::string> messages;
    std::vector<Cell> spawnPoints;
    EventManager::StartListeningWithString(Events::kSendMessage, GetWorld(),
                                           [&](std::string_view text) { messages.emplace_back(text); });
    EventManager::StartListeningWithParam(Events::kSetPlayerSpawn, GetWorld(),
                                          [&](Cell cell, int) { spawnPoints.push_back(cell); });
    Place("Bed", Cell{2, 2});
    Turn({2, 2});

    WeatherManager::instance->SetTime(20);
    Use({2, 2});
    WeatherManager::instance->SetTime(22);
    Place("Dirt", Cell{2, 3});
    // Used from the end that is free above: the dirt over the other end is enough to block the
    // bed.
    Use({3, 2});
    Run(3s);
    EXPECT_THAT(messages, ElementsAre("It's too early to sleep...", "Unable to sleep as bed is blocked..."));
    EXPECT_GT(Hour(), 22);

    GetWorld().RemoveTile({{2, 3}});
    Use({2, 2});
    Run(2.1s);
    EXPECT_NEAR(Hour(), 8, 0.05);
    // The turned bed sends the cell above its right end; an unturned bed, as in the next test,
    // sends the one above its left.
    EXPECT_THAT(spawnPoints, ElementsAre(Cell{3, 3}));

    WeatherManager::instance->SetTime(22);
    EventManager::TriggerEvent(Events::kFadeToBlack);
    Run(3.1s);
    EXPECT_GT(Hour(), 22) << "a fade after the night in bed is no second night";
    EXPECT_THAT(spawnPoints, ElementsAre(Cell{3, 3}));

    SaveAndReload();
    EXPECT_EQ(Player::instance->GetSpawnPosition(), Cell(3, 3).Centre()) << "a loaded bed claims it again";
    GetWorld().RemoveTile({{3, 2}});
    EXPECT_EQ(Player::instance->GetSpawnPosition(), Player::originalSpawnPoint);
}

// One night's fade at a time; the player wakes in the bed used last.
TEST_F(FurnitureTest, ASecondBedUsedWhileTheScreenFadesIsTheOneWokenIn) {
    std::vector<Cell> spawnPoints;
    EventManager::StartListeningWithParam(Events::kSetPlayerSpawn, GetWorld(),
                                          [&](Cell cell, int) { spawnPoints.push_back(cell); });
    Place("Bed", Cell{2, 2});
    Place("Bed", Cell{6, 2});
    WeatherManager::instance->SetTime(22);
    Use({2, 2});
    Run(0.5s);
    Use({6, 2});
    // Makes 2.1 seconds since the first use and 1.6 since the second, so waking here shows that
    // the second use did not restart the fade.
    Run(1.6s);
    EXPECT_NEAR(Hour(), 8, 0.05) << "woken when the first fade ends";
    Run(3s);
    EXPECT_THAT(spawnPoints, ElementsAre(Cell{6, 3}));
}

TEST_F(FurnitureTest, ABedWithoutItsRecordGoesBackToThePlayer) {
    SavedList world = FlatWorld();
    world.savableBlocks.baseBlockDictionary[kMainLayer].Set({2, 2}, "Bed");
    StartWorld(world);
    EXPECT_EQ(NameAt(Cell{2, 2}) + NameAt(Cell{3, 2}), "");
    // With no record to rebuild the pair from, the block is cleared and counted once with the
    // player's items.
    EXPECT_EQ(Count("Bed"), 1);
}

TEST_F(FurnitureTest, ADoorSwingsOncePerLockOutAndStaysAsItWasLeft) {
    Place("Oak Door", Cell{2, 2});
    EXPECT_TRUE(IsSolid({1.6f, 3}));
    Turn({2, 3});
    EXPECT_TRUE(IsSolid({2.4f, 3}));

    Use({2, 3});
    EXPECT_TRUE(IsSolid({2.4f, 3})) << "a door just placed waits before it swings";
    Run(0.5s);
    Use({2, 3});
    Run(0.25s);
    // A quarter second after opening, the door is still locked, so this touch does nothing and a
    // single opening sound is heard.
    Use({2, 2});
    EXPECT_EQ(GetEngine().GetAudio().CountPlays("door_open"), 1);
    SaveAndReload();
    EXPECT_FALSE(IsSolid({2.4f, 3}));
    EXPECT_FALSE(BlocksLight({2, 2}) || BlocksLight({2, 3}));
    Run(0.5s);
    Use({2, 2});
    EXPECT_TRUE(IsSolid({2.4f, 3}));
    EXPECT_TRUE(BlocksLight({2, 2}) && BlocksLight({2, 3}));
}

// The door waits out the lock-out of its placing first, so that the touch that opens it does open it.
TEST_F(FurnitureTest, ADoorDoesNotShutOnThePlayerWhoWalksItsLayer) {
    for (const int layer : {kMainLayer, kMainLayer + 1}) {
        const Site door{{2, 2}, layer};
        Place("Oak Door", door);
        Run(0.5s);
        BlockAt<Door>(door).Interact(ItemBase::Empty(), 0);
        ASSERT_TRUE(BlockAt<Door>(door).IsOpen());
        // Puts the player, who is on the main layer, in the way of the closing door. The
        // dynamic_cast crosses from the body interface to the component and throws if the object
        // is not one.
        dynamic_cast<Component&>(*GetWorld().links.player).GetObject().SetPosition({1.6f, 2.55f});
        Run(0.5s);
        BlockAt<Door>(door).Interact(ItemBase::Empty(), 0);
        // The main-layer door refuses to shut and stays open; the other one shuts.
        EXPECT_EQ(BlockAt<Door>(door).IsOpen(), layer == kMainLayer) << layer;
    }
}

TEST_F(FurnitureTest, AnOpenHatchLetsBodiesThroughAlsoAfterAReload) {
    Place("Oak Hatch", Cell{2, 4});
    EXPECT_EQ(FacingAt({{2, 4}}), FacingDirect::LEFT) << "the player stands to its left";
    Turn({2, 4});
    EXPECT_TRUE(IsSolid({2, 3.6f}));
    EXPECT_FALSE(IsSolid({2, 4}));
    Use({2, 4});
    SaveAndReload();
    EXPECT_FALSE(IsSolid({2, 3.6f}));
}

TEST_F(FurnitureTest, StairsRiseAwayFromThePlayerAndTurnThroughFourFacings) {
    Place("Oak Stairs", Cell{2, 2});
    for (Vec2 gap : {Vec2{1.75f, 2.25f}, Vec2{2.25f, 2.25f}, Vec2{1.75f, 1.75f}, Vec2{2.25f, 1.75f},
                     Vec2{1.75f, 2.25f}}) {
        SaveAndReload();
        EXPECT_FALSE(IsSolid(gap));
        // The point is mirrored through the centre {2, 2}: for the gap {1.75, 2.25} it is {2.25,
        // 1.75}. The fifth gap equals the first, since four turns lead back.
        EXPECT_TRUE(IsSolid(Vec2{4, 4} - gap));
        Turn({2, 2});
    }
}

}  // namespace
}  // namespace brindlecot
