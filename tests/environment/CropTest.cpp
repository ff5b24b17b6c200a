/*
 * Sows a seed on tilled soil and measures how daylight, cover, rain and bone meal move it through
 * its stages, and how crop and soil depend on one another. The timed growth tests read the stage
 * just short of a threshold and again just past it. The weather is a shared instance whose tuning
 * the fixture sets before a test body runs, so hours and showers come from the test itself.
 */
#include "core/ItemIds.h"
#include "engine/graphics/SpriteRenderer.h"
#include "environment/WeatherManager.h"
#include "environment/plants/PlantScript.h"
#include "support/GameTest.h"

namespace brindlecot {
namespace {

constexpr Cell kSoil{5, 2};
constexpr Cell kCrop{5, 3};
constexpr Cell kRoof{5, 6};

class CropTest : public FlatWorldTest {
protected:
    CropTest() { HoldTheWeather(); }

    // A multiplier of 0 stops the clock, so the hour moves when SetHour moves it; the negative
    // chance keeps out showers that the test did not start.
    static void HoldTheWeather() {
        WeatherManager::instance->tuning.daySpeedMultiplier = 0;
        WeatherManager::instance->tuning.chanceOfRain = -1;
    }

    void SetHour(int hour) {
        WeatherManager::instance->SetTime(hour);
        driver->RunFrames(1);
    }

    void Sow() {
        Place("Tilled Dirt", kSoil);
        Place(seed.itemName, kCrop);
    }

    void RunStages(double stages) { driver->Wait(stages * seed.As<BasePlant>()->growthTime * 15); }
    static int Stage() { return BlockAt<PlantScript>(kCrop).GetStage(); }

    const ItemBase& seed = GetData().Item(ItemIds::kSeeds[0]);
};

TEST_F(CropTest, GrowsOnlyByDayResumesAfterAReloadAndRipensIntoItsHarvest) {
    Sow();
    RunStages(0.5);
    SetHour(22);
    RunStages(2);
    SaveAndReload();
    HoldTheWeather();
    SetHour(8);
    // The half stage before nightfall and this 0.4 make 0.9; the two stages waited at night add
    // nothing. The next 0.2 brings 1.1 and so stage 1.
    RunStages(0.4);
    EXPECT_EQ(Stage(), 0);
    RunStages(0.2);
    EXPECT_EQ(Stage(), 1);
    RunStages(2);
    SaveAndReload();
    EXPECT_EQ(NameAt(kCrop), seed.itemName + "Grown");

    GetWorld().RemoveTile({kCrop});
    SaveAndReload();
    EXPECT_EQ(NameAt(kSoil), "Dirt");
}

TEST_F(CropTest, TimeUnderARoofNeverCountsHoweverManyNightsFall) {
    Place("Stone", kRoof);
    Sow();
    RunStages(2);
    SetHour(22);
    SetHour(8);
    GetWorld().RemoveTile({kRoof});
    RunStages(0.9);
    EXPECT_EQ(Stage(), 0);
    RunStages(0.2);
    EXPECT_EQ(Stage(), 1);
}

TEST_F(CropTest, RainDoublesTheSpeedButNotThroughGlass) {
    Place("Glass", kRoof);
    Sow();
    WeatherManager::instance->StartRaining();
    RunStages(0.9);
    EXPECT_EQ(Stage(), 0);
    // Under glass the rain leaves the speed plain, so 1.01 is just past a stage. Doubled, the
    // first wait would already have counted as 1.8.
    RunStages(0.11);
    EXPECT_EQ(Stage(), 1);

    WeatherManager::instance->StartRaining();
    GetWorld().RemoveTile({kRoof});
    WeatherManager::instance->StopRaining();
    SaveAndReload();
    // From 1.01, this wait gives 1.53 at plain speed but 2.05 at double speed, so the wetting has
    // to outlast both StopRaining and the reload.
    RunStages(0.52);
    EXPECT_EQ(Stage(), 2);
}

TEST_F(CropTest, RainKeepsTheSoilWetForTenMinutesBeyondTheShowerAcrossAReload) {
    WeatherManager::instance->tuning.minRainLength = WeatherManager::instance->tuning.maxRainLength = 1;
    Sow();
    WeatherManager::instance->StartRaining();
    const auto wet = [] {
        return GetWorld().GetTile({kSoil})->renderer->GetSprite()->name == "tilled_dirt_watered";
    };
    driver->Wait(100);
    SaveAndReload();
    HoldTheWeather();
    // The shower lasts 60 seconds and the soil stays wet for 600 more, so it dries at 660: this
    // check falls at 655 and the next at 665.
    driver->Wait(555);
    EXPECT_TRUE(wet());
    driver->Wait(10);
    EXPECT_FALSE(wet());
}

TEST_F(CropTest, ABrokenCropLeavesPlainDirtEvenWhileWet) {
    Sow();
    WeatherManager::instance->StartRaining();
    Run(0.1s);
    const Tile& soil = *GetWorld().GetTile({kSoil});
    ASSERT_EQ(soil.renderer->GetSprite()->name, "tilled_dirt_watered");
    GetWorld().RemoveTile({kCrop});
    EXPECT_EQ(soil.block->itemName, "Dirt");
    EXPECT_EQ(soil.renderer->GetSprite(), Item("Dirt").itemSprite);
}

TEST_F(CropTest, EverySixthBoneMealIsAStage) {
    Sow();
    const auto feed = [](int count) {
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(BlockAt<PlantScript>(kCrop).Interact(Item("Bone Meal"), 0));
    };
    feed(5);
    SaveAndReload();
    EXPECT_EQ(Stage(), 0);
    feed(1);
    EXPECT_EQ(Stage(), 1);
    feed(30);
    EXPECT_EQ(Stage(), PlantScript::kRipeStage);
    EXPECT_FALSE(BlockAt<PlantScript>(kCrop).Interact(Item("Dirt"), 0));
}

TEST_F(CropTest, ACropGoesWithItsSoil) {
    Sow();
    GetWorld().RemoveTile({kSoil});
    SaveAndReload();
    EXPECT_EQ(NameAt(kSoil) + NameAt(kCrop), "");

    SavedList world = FlatWorld();
    // A saved crop with no tilled soil below it is not restored; its seed is dropped once instead.
    world.savableBlocks.baseBlockDictionary[kMainLayer].Set(kCrop, seed.itemName);
    StartWorld(world);
    EXPECT_EQ(NameAt(kCrop), "");
    EXPECT_EQ(CountDropped(seed.itemName), 1);
}

}  // namespace
}  // namespace brindlecot
