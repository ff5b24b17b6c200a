/*
 * Checks the blocks that are worked by hand: sieve, crucible and barrel. Offer calls Interact
 * directly and counts the units taken, with no time passing, while TapWith goes through the
 * player's hand and lets the world run on, which the timed tests must allow for. A crucible draws
 * its heat from the cell below it, so its tests first set a torch or a burning furnace there.
 */
#include <set>

#include "environment/WeatherManager.h"
#include "machines/FueledMachine.h"
#include "machines/MachineTest.h"
#include "machines/hand/Barrel.h"
#include "machines/hand/Crucible.h"
#include "machines/hand/Sieve.h"

namespace brindlecot {
namespace {

class HandBlockTest : public MachineTest {
protected:
    // A negative chance keeps rain from starting by itself; only StartRaining brings it.
    HandBlockTest() { WeatherManager::instance->tuning.chanceOfRain = -1; }

    void TapWith(std::string_view itemName, int taps = 1) {
        Hold(itemName, taps);
        for (int i = 0; i < taps; ++i) Tap();
    }
    static float Lava() { return BlockAt<Crucible>(kSite).GetLiquid(); }
    static float Water() { return BlockAt<Barrel>(kSite).GetWater(); }
    /// Without the time that touches take.
    static int Offer(std::string_view itemName, int taps) {
        // Counts the calls that took the item. An offer that returns nothing may still do work:
        // coal is refused by a sieve but sifts what lies in it.
        int taken = 0;
        for (int i = 0; i < taps; ++i)
            taken += BlockAt<IInteractable>(kSite).Interact(Item(itemName), 0) ? 1 : 0;
        return taken;
    }
};

TEST_F(HandBlockTest, ASieveTakesOneUnitAndGivesItsFindAtTheThirteenthTapAfter) {
    Build<Sieve>("Hand Sieve");
    EXPECT_EQ(Offer("Coal", 1), 0);
    // The first of the six taps puts a unit in and the other five sift it. Seven offers after the
    // load make twelve, one short of the find.
    TapWith("Gravel", 6);
    EXPECT_EQ(Count("Gravel"), 5);
    SaveAndReload();
    EXPECT_EQ(Offer("Coal", 7), 0);
    Run(0.1s);
    EXPECT_THAT(Drops(), IsEmpty());
    Offer("Coal", 1);
    Run(0.1s);
    ASSERT_THAT(Drops(), testing::SizeIs(1));
    EXPECT_THAT(Drops().front().item->itemName,
                testing::AnyOf("Iron Chip", "Copper Chip", "Coal", "Tin Chip", "Flint"))
        << "a find of the gravel's own recipe";
    EXPECT_EQ(Offer("Sand", 1), 1);
    // The next unit starts from nothing: twelve taps leave it sieving, and the thirteenth takes nothing.
    EXPECT_EQ(Offer("Coal", 12) + Offer("Sand", 1), 0);
}

TEST_F(HandBlockTest, ASieveGivesAPebbleFindAsAHandfulOfOneToThree) {
    Build<Sieve>("Hand Sieve");
    std::set<int> pebblesPerFind;
    for (int find = 0; find < 40; ++find) {
        const int before = CountCarriedOrDropped("Pebble");
        Offer("Dirt", 1);
        Offer("Coal", 13);
        Run(0.1s);
        // A round that finds something else adds 0; forty rounds give each handful from 1 to 3 a
        // chance to turn up.
        pebblesPerFind.insert(CountCarriedOrDropped("Pebble") - before);
    }
    EXPECT_THAT(pebblesPerFind, ElementsAre(0, 1, 2, 3));
}

TEST_F(HandBlockTest, ASieveWhoseSavedRecipeIsGoneStartsEmpty) {
    Build<Sieve>("Hand Sieve");
    Offer("Gravel", 3);
    // Written in the middle of a unit, so the load meets a half-sifted sieve whose recipe number
    // matches nothing.
    Records().sieveDictionary[kMainLayer][kCell].currentRecipeNum = -7;
    SaveAndReload();
    EXPECT_EQ(Offer("Sand", 1), 1);
}

TEST_F(HandBlockTest, ACrucibleMeltsOverATorchThroughALoadAndFillsABucketOnlyWhenFull) {
    Build<Crucible>("Crucible");
    // Each stone is worth 250 of lava, so the four that fit make 1000.
    EXPECT_EQ(Offer("Stone", 5), 4);
    Run(5s);
    EXPECT_EQ(Lava(), 0);
    Place("Stone", kSite.Below().Below());
    Place("Torch", kSite.Below());
    Run(10s);
    EXPECT_EQ(Lava(), 250);
    SaveAndReload();
    TapWith(NameOf(ItemIds::kClayBucket));
    // The bucket must get nothing at 250. Its tap has already used part of the second ten seconds,
    // so the run is shorter than 10 s.
    Run(9.2s);
    EXPECT_EQ(Lava(), 500);
    Run(21s);
    Tap();
    EXPECT_EQ(Count(NameOf(ItemIds::kClayLavaBucket)), 1);
    EXPECT_EQ(Count(NameOf(ItemIds::kClayBucket)), 0);
    EXPECT_EQ(Lava(), 0);
    EXPECT_EQ(Offer("Stone", 1), 1) << "an emptied crucible takes stone again";
}

TEST_F(HandBlockTest, ACrucibleMeltsFourTimesAsFastWhileTheFurnaceBelowBurns) {
    Place("Stone Furnace", kSite.Below());
    Build<Crucible>("Crucible");
    Offer("Stone", 4);
    auto& furnace = BlockAt<FueledMachine>(kSite.Below());
    furnace.GetInputs().Set(1, Units("Coal"));
    ASSERT_TRUE(Fill(kSite.Below(), "Sand", 1));
    // The numbers fit steps of 50 every half second, the first at once: 0, 0.5, 1, 1.5 and 2 s
    // make 250. Over a torch that took 10 s.
    Run(2.2s);
    EXPECT_EQ(Lava(), 250);
    SaveAndReload();
    Run(2.2s);
    EXPECT_EQ(Lava(), 500);
    GetWorld().RemoveTile(kSite.Below());
    Run(5s);
    EXPECT_EQ(Lava(), 500);
    EXPECT_TRUE(BlockAt<Crucible>(kSite).IsIdle());
}

TEST_F(HandBlockTest, ACrucibleStopsMeltingWhileTheFurnaceBelowIsOutAndGoesOnWhenItIsLit) {
    Place("Stone Furnace", kSite.Below());
    Build<Crucible>("Crucible");
    Offer("Stone", 4);
    const auto light = [this] {
        // The fuel goes in before the sand, so that the cycle which the sand starts finds it.
        BlockAt<FueledMachine>(kSite.Below()).GetInputs().Set(1, Units("Stick"));
        ASSERT_TRUE(Fill(kSite.Below(), "Sand", 1));
    };
    light();
    Run(4s);
    const float cold = Lava();
    ASSERT_FALSE(BlockAt<FueledMachine>(kSite.Below()).isBurning());
    EXPECT_GT(cold, 0);
    Run(3s);
    EXPECT_EQ(Lava(), cold);
    light();
    Run(1.1s);
    EXPECT_EQ(Lava(), cold + 150);
}

TEST_F(HandBlockTest, ACrucibleMeltsNoMoreThanItsStoneIsWorthWhenATorchGivesWayToAFurnace) {
    Build<Crucible>("Crucible");
    Offer("Stone", 2);
    Place("Stone", kSite.Below().Below());
    Place("Torch", kSite.Below());
    Run(10s);
    ASSERT_EQ(Lava(), 250);
    GetWorld().RemoveTile(kSite.Below());
    Place("Stone Furnace", kSite.Below());
    Settle();
    BlockAt<FueledMachine>(kSite.Below()).GetInputs().Set(1, Units("Coal"));
    ASSERT_TRUE(Fill(kSite.Below(), "Sand", 1));
    // At the furnace's pace 3 s would melt more than 250, but that is all that two stones have
    // left after the torch.
    Run(3s);
    EXPECT_EQ(Lava(), 500);
}

TEST_F(HandBlockTest, ABarrelCompostsForSixteenSecondsOfWhichOneSaveKeepsThePartDone) {
    Build<Barrel>("Barrel");
    EXPECT_EQ(Offer("Apple", 4), 3);
    Run(10s);
    SaveAndReload();
    const int& dirtMade = CountTracked("Barrel Dirt");
    // Rain on compost wets nothing, or the last tap would meet water instead of the dirt.
    WeatherManager::instance->StartRaining();
    // With the 10 s before the load this makes 15.5 s, just short of the end. The coal must
    // neither hurry nor spoil the compost, and 0.7 s more completes it.
    Run(5.5s);
    Offer("Coal", 1);
    Run(0.7s);
    EXPECT_THAT(Drops(), IsEmpty());
    EXPECT_TRUE(BlockAt<Barrel>(kSite).IsIdle());
    Tap();
    EXPECT_EQ(CountCarriedOrDropped("Dirt"), 3);
    EXPECT_EQ(dirtMade, 1);
}

TEST_F(HandBlockTest, ABarrelCatchesAPointOfRainASecondUnlessAnOpaqueBlockOfItsLayerIsAbove) {
    const Cell above{kCell.x, 6};
    WeatherManager::instance->StartRaining();
    // Neither block shelters the barrel: the glass lets rain through and the stone stands in
    // another layer.
    Place("Glass", above);
    Place("Stone", Site{above, kBackLayer});
    Build<Barrel>("Barrel");
    Run(10s);
    EXPECT_EQ(Water(), 10);
    Place("Stone", above);
    Run(10s);
    // No time runs between clearing the sky and stopping the rain, so no further point can fall.
    GetWorld().RemoveTile({above});
    WeatherManager::instance->StopRaining();
    Run(10s);
    EXPECT_EQ(Water(), 10);
    // An empty barrel takes apples and one with a bucketful of water takes flour; ten points of
    // water allow neither.
    EXPECT_EQ(Offer("Apple", 1) + Offer("Rock Flour", 1), 0);
}

TEST_F(HandBlockTest, BucketsFillAndEmptyABarrelAndRockFlourMakesClayThatOutlastsRainAndALoad) {
    Build<Barrel>("Barrel");
    TapWith(NameOf(ItemIds::kIronWaterBucket));
    EXPECT_EQ(Count(NameOf(ItemIds::kIronBucket)), 1);
    TapWith(NameOf(ItemIds::kClayBucket));
    EXPECT_EQ(Count(NameOf(ItemIds::kClayWaterBucket)), 1);
    EXPECT_EQ(Water(), 0);

    TapWith(NameOf(ItemIds::kIronWaterBucket));
    TapWith("Rock Flour");
    EXPECT_EQ(Count("Rock Flour"), 0);
    SaveAndReload();
    WeatherManager::instance->StartRaining();
    Run(5s);
    Tap();
    EXPECT_EQ(CountCarriedOrDropped("Clay"), 1);
    Tap();
    EXPECT_EQ(CountCarriedOrDropped("Clay"), 1) << "the clay comes out once";
}

}  // namespace
}  // namespace brindlecot
