/*
 * Checks how hand cranks, fuel and thermal generators and solar panels make, store and hand on
 * energy. Most tests put one generator at kAt, feed it or write its saved record directly, run the
 * clock and read the store, the fire or the input slots. Writing the record is how a test gets a
 * store near its limit without waiting for it to fill. Several tests save and reload in the middle
 * of a burn, so both the timing and the saved state have to hold.
 */
#include "core/ItemIds.h"
#include "engine/graphics/SpriteRenderer.h"
#include "environment/WeatherManager.h"
#include "power/ElectricalBase.h"
#include "power/SolarPanel.h"
#include "power/ThermalGenerator.h"
#include "support/GameTest.h"
#include "transport/BaseItemTransfer.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;

constexpr Cell kAt{5, 2};

class GeneratorTest : public FlatWorldTest {
protected:
    void Build(const char* name) {
        Place(name, kAt);
        Settle();
    }

    // Looks the block up anew on each call, so it can be used after SaveAndReload, when a
    // reference taken earlier belongs to the world that was replaced.
    static BurningGenerator& Burner() { return BlockAt<BurningGenerator>(kAt); }
    // ASSERT_TRUE leaves just this helper when it fails; the failure is recorded, but the calling
    // test goes on.
    static void Feed(const ItemBase& item) { ASSERT_TRUE(Burner().AddItem(item, FacingDirect::UP, 0)); }
};

TEST_F(GeneratorTest, CrankingFeedsTheNeighbourAndStopsOneStepPastFull) {
    Build("Hand Crank");
    auto& crank = BlockAt<BaseGenerator>(kAt);
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(crank.Interact(Item("Dirt"), 0));
    const float capacity = crank.GetBlock().As<GeneratorBase>()->maxPowerStorage;
    EXPECT_EQ(crank.GetPowerStored(), capacity);

    Place("Basic Battery", kAt.Right());
    Run(8s);
    EXPECT_NEAR(BlockAt<ElectricalBase>(kAt.Right()).CurrentEnergy(), capacity, 0.01);
    EXPECT_TRUE(crank.IsIdle());
}

TEST_F(GeneratorTest, ATapShortOfFullAddsAWholeStepAndEveryTapTurnsTheCrank) {
    Build("Hand Crank");
    auto& crank = BlockAt<BaseGenerator>(kAt);
    const auto& definition = *crank.GetBlock().As<GeneratorBase>();
    // Half a step below full. The first tap still finds room and adds a whole step: with a
    // capacity of 100 and a step of 10, 95 becomes 105. The second finds the store past full and
    // adds nothing, yet turns the crank, which switches back to its first look.
    RecordAt(ActiveSave().savableBlocks.baseElectricalDictionary, Site{kAt}).totalPower =
        definition.maxPowerStorage - definition.energyGeneratedPerTick / 2;
    std::vector<const Sprite*> looks{crank.GetRenderer().GetSprite()};
    for (int tap = 0; tap < 2; ++tap) {
        EXPECT_FALSE(crank.Interact(Item("Dirt"), 0));
        looks.push_back(crank.GetRenderer().GetSprite());
    }
    EXPECT_EQ(crank.GetPowerStored(), definition.maxPowerStorage + definition.energyGeneratedPerTick / 2);
    EXPECT_NE(looks[1], looks[0]);
    EXPECT_EQ(looks[2], looks[0]);
}

TEST_F(GeneratorTest, ABurnResumesWithTheTimeItHadLeftAndThenTakesTheNextUnit) {
    const ItemBase& fuel = Item("Oak Log");
    Build("Basic Fuel Generator");
    Feed(fuel);
    Feed(fuel);
    Run(4s);
    SaveAndReload();
    EXPECT_EQ(Burner().GetRenderer().GetSprite(), Burner().GetBlock().As<GeneratorBase>()->altSprites.front())
        << "the loaded fire shows";
    // With the 4 seconds before the reload this comes to half a second short of one burn, so the
    // second log is still waiting. The next 0.6 seconds pass the end and the log is taken. A burn
    // that began afresh on loading would still be going then.
    Run(std::chrono::duration<double>(fuel.burnTime - 4.5));
    EXPECT_THAT(Burner().GetInputs().GetItems(), ElementsAre(Stack("Oak Log", 1)));
    Run(0.6s);
    EXPECT_TRUE(Burner().GetInputs().IsEmpty());

    Run(std::chrono::duration<double>(fuel.burnTime));
    EXPECT_FALSE(Burner().isBurning());
    const float made = Burner().GetPowerStored();
    EXPECT_GT(made, 0);
    Run(5s);
    EXPECT_EQ(Burner().GetPowerStored(), made);
}

// A step is taken whole while it leaves the store below its capacity, and not at all otherwise.
TEST_F(GeneratorTest, ABurningGeneratorStopsAWholeStepShortOfFull) {
    Build("Basic Fuel Generator");
    const auto& definition = *Burner().GetBlock().As<GeneratorBase>();
    const float step = definition.energyGeneratedPerTick;
    // Room for two steps, of which one is taken: the first leaves the store a step below capacity,
    // while the second would reach capacity exactly and is refused.
    RecordAt(ActiveSave().savableBlocks.baseElectricalDictionary, Site{kAt}).totalPower =
        definition.maxPowerStorage - 2 * step;
    Feed(Item("Oak Log"));
    Run(5s);
    EXPECT_EQ(Burner().GetPowerStored(), definition.maxPowerStorage - step);
}

TEST_F(GeneratorTest, WhatIsNoFuelBlocksTheSlotAndFallsOutWithTheGenerator) {
    Build("Basic Fuel Generator");
    Feed(Item("Stone"));
    EXPECT_FALSE(Burner().AddItem(Item("Oak Log"), FacingDirect::UP, 0));
    EXPECT_FALSE(Burner().isBurning());
    GetWorld().RemoveTile({kAt});
    Run(0.1s);
    EXPECT_THAT(Drops(), ElementsAre(Stack("Stone", 1)));
}

// A pipe that found the slots full has stopped; the generator must tell it when a unit leaves them, whether
// to the fire, into the lava tank or to the player's hand.
TEST_F(GeneratorTest, APipeThatFoundTheSlotsFullFeedsThemAgainOnceAUnitLeaves) {
    // Within the player's reach.
    constexpr Cell at{-1, 2};
    constexpr Site pipe{at.Left()};
    // One case for each way out of the slots: a stick goes to the fire, stone is no fuel and has
    // to be dragged out by the player, and a lava bucket is poured into the tank.
    const std::pair<const char*, std::string_view> cases[] = {
        {"Basic Fuel Generator", "Stick"},
        {"Basic Fuel Generator", "Stone"},
        {"Basic Thermal Generator", "Clay Lava Bucket"}};
    for (const auto& [name, item] : cases) {
        SCOPED_TRACE(item);
        StartFlatWorld();
        Place("Basic Item Pipe", pipe);
        Place(name, at);
        Settle();
        auto& generator = BlockAt<BurningGenerator>(at);
        // Fills the slots until one more unit is refused, so the pipe's own unit has nowhere to
        // go.
        while (generator.AddItem(Item(item), FacingDirect::UP, 0)) {
        }
        ASSERT_TRUE(BlockAt<IItemInput>(pipe).AddItem(Item(item), FacingDirect::LEFT, 0));
        Run(1.5s);
        ASSERT_TRUE(BlockAt<BaseItemTransfer>(pipe).IsIdle());

        float burn = Item(item).burnTime;
        if (const auto* thermal = generator.GetBlock().As<ThermalGeneratorBase>()) {
            // Dry, so that the end of the burn pours the next bucket.
            RecordAt(ActiveSave().savableBlocks.waterMachineDictionary, Site{at}).liquidStored = 0;
            burn = thermal->burnLength;
        } else if (!generator.isBurning()) {
            driver->Tap(at);
            Run(0.3s);
            driver->Drag("window.0", "bag.0");
        }
        // Outlasts the burn, at whose end the next unit leaves the slots, and gives the pipe two
        // more seconds to wake and deliver.
        Run(burn * 1s + 2s);
        EXPECT_EQ(RecordAt(ActiveSave().savableBlocks.itemTransferDictionary, pipe).storedItems[0].itemID,
                  ItemBase::kEmptyID);
    }
}

TEST_F(GeneratorTest, AThermalGeneratorTakesOnlyLavaAndNeedsMoreThanOneBurnsWorth) {
    Build("Basic Thermal Generator");
    auto& generator = BlockAt<ThermalGenerator>(kAt);
    const float perBurn = generator.GetBlock().As<ThermalGeneratorBase>()->lavaUsedPerOperation;
    EXPECT_EQ(generator.AddLiquid(500, LiquidType::WATER), 0);
    EXPECT_EQ(generator.AddLiquid(perBurn, LiquidType::LAVA), perBurn);
    EXPECT_FALSE(generator.isBurning());

    Feed(GetData().Item(ItemIds::kClayLavaBucket));
    SaveAndReload();
    EXPECT_TRUE(Burner().isBurning());
    EXPECT_TRUE(Burner().GetInputs().IsEmpty()) << "the clay bucket is used up";
    // A burn pays for its lava when it starts. The tank held perBurn, the bucket added 1000, and
    // the burn that then began took perBurn away again.
    EXPECT_EQ(BlockAt<ThermalGenerator>(kAt).CurrentLiquid(), 1000);

    // Every burn lasts the kind's own length, which the record does not keep.
    EXPECT_EQ(RecordAt(ActiveSave().savableBlocks.saveableSolidFuelGenDictionary, Site{kAt}).burnLength, 0);
    const float burnLength = BlockAt<ThermalGenerator>(kAt).GetBlock().As<ThermalGeneratorBase>()->burnLength;
    // One second short of the end, and the 1.5 seconds after the reload lead half a second into
    // the second burn.
    Run(std::chrono::duration<float>(burnLength - 1));
    SaveAndReload();
    EXPECT_TRUE(Burner().isBurning());
    Run(1.5s);
    EXPECT_EQ(BlockAt<ThermalGenerator>(kAt).CurrentLiquid(), 1000 - perBurn) << "the next burn has begun";
}

TEST_F(GeneratorTest, AnEmptiedBucketThatFindsNoSlotFallsIntoTheWorld) {
    SavedList world = FlatWorld();
    // The world is written by hand so that both slots are taken from the start: one bucket is
    // poured, the other stays in its slot and the dirt fills the second, which leaves no place for
    // the emptied one.
    world.savableBlocks.baseBlockDictionary[kMainLayer].Set(kAt, "Basic Thermal Generator");
    world.savableBlocks.saveableSolidFuelGenDictionary[kMainLayer][kAt].inputItems = {
        {ItemIds::kIronLavaBucket, 2, 0}, {ItemIds::kDirt, 1, 0}};
    StartWorld(world);
    Burner().ItemsUpdated();
    Run(0.1s);
    EXPECT_EQ(CountDropped(NameOf(ItemIds::kIronBucket)), 1);
    EXPECT_EQ(Burner().GetInputs()[0].amount, 1);
}

TEST_F(GeneratorTest, ASolarPanelWorksByDayUnderOpenSkyOrGlass) {
    // Stops the clock, so the hours set below do not move on during the runs.
    WeatherManager::instance->tuning.daySpeedMultiplier = 0;
    Place("Glass", Cell{5, 4});
    // Lies in another layer and casts no shade on the panel; the dirt at height 6 does.
    Place("Dirt", Site{{5, 5}, kMainLayer + 1});
    Place("Dirt", Cell{5, 6});
    Build("Basic Solar Panel");
    const auto& panel = BlockAt<SolarPanel>(kAt);
    EXPECT_FALSE(panel.IsGenerating());
    GetWorld().RemoveTile({{5, 6}});
    EXPECT_TRUE(panel.IsGenerating());

    for (const auto& [hour, generates] : {std::pair{22, false}, std::pair{7, true}}) {
        WeatherManager::instance->SetTime(hour);
        Run(0.1s);
        EXPECT_EQ(panel.IsGenerating(), generates);
    }

    // A removed roof is noticed at once, but a new one is given 45 seconds to be seen.
    Place("Dirt", Cell{5, 6});
    Run(45s);
    EXPECT_FALSE(panel.IsGenerating());
}

// The sky is looked for through at most ten blocks that let light through, beginning with the one just above.
TEST_F(GeneratorTest, ASolarPanelSeesThroughTenClearBlocksButNotAnOpaqueOneAmongThem) {
    // With 9 panes the dirt is the tenth block and is still found; with 10 it is the eleventh and
    // lies beyond the search.
    for (const auto& [glass, generates] : {std::pair{0, false}, std::pair{9, false}, std::pair{10, true}}) {
        StartFlatWorld();
        for (int y = 1; y <= glass; ++y) Place("Glass", Cell{kAt.x, kAt.y + y});
        Place("Dirt", Cell{kAt.x, kAt.y + glass + 1});
        Build("Basic Solar Panel");
        EXPECT_EQ(BlockAt<SolarPanel>(kAt).IsGenerating(), generates) << glass;
    }
}

TEST_F(GeneratorTest, ASolarPanelWaitsForEachOpaqueBlockAboveItToGo) {
    const Cell roofs[] = {{kAt.x, kAt.y + 2}, {kAt.x, kAt.y + 4}};
    for (Cell roof : roofs) Place("Dirt", roof);
    Build("Basic Solar Panel");
    // The lower roof goes first. The panel then has to find the upper one and wait for that too,
    // or it would miss the second removal.
    for (Cell roof : roofs) {
        EXPECT_FALSE(BlockAt<SolarPanel>(kAt).IsGenerating());
        GetWorld().RemoveTile({roof});
    }
    EXPECT_TRUE(BlockAt<SolarPanel>(kAt).IsGenerating());
}

}  // namespace
}  // namespace brindlecot
