/*
 * Puts each placeable item through placing, a tap, a save, a reload and removal, then compares
 * what is left with what was there before. Traces holds the evidence: block records as JSON, the
 * light at the cell and the number of pending timers.
 */
#include "core/ItemIds.h"
#include "engine/scene/Scheduler.h"
#include "environment/LightController.h"
#include "environment/WeatherManager.h"
#include "save/file/WorldJson.h"
#include "support/GameTest.h"
#include "world/Placement.h"

namespace brindlecot {
namespace {

constexpr Cell kCell{-1, 2};

std::vector<std::string> PlaceableItems() {
    std::vector<std::string> names;
    for (const ItemBase* item : GetData().ReturnAllItems()) {
        if (Placement::IsPlaceable(*item) && item->itemName != ItemNames::kFillerBlock)
            names.push_back(item->itemName);
    }
    return names;
}

/// What a block could leave behind.
struct Traces {
    std::string records;
    std::optional<int> light;
    std::size_t timers;
};

class EveryBlockTest : public GameTest {
protected:
    void PrepareSoilFor(const ItemBase& item) {
        const bool isCrop = ItemIds::Contains(ItemIds::kSeeds, item.itemID);
        GetWorld().RenameTile({kCell.Below()},
                              *GetData().GetBlockByName(isCrop ? ItemNames::kTilledDirt : ItemNames::kDirt));
    }

    /// Two walls beside the cell would keep a bed out, so only fluids get them.
    void PrepareGroundFor(const ItemBase& item) {
        StartFlatWorld();
        PrepareSoilFor(item);
        if (item.itemType != ItemTypes::FLUIDS) return;
        // Without walls a fluid could run into cells that the removal of kCell alone does not
        // clear.
        for (Cell wall : {kCell.Left(), kCell.Right()}) Place(ItemNames::kStone, wall);
    }

    /// Taken at midnight, when a light shows.
    Traces TakeTraces() {
        // The chance drops below zero before the rain is stopped, so that no new shower sets in
        // before the traces are taken.
        WeatherManager::instance->tuning.chanceOfRain = -1;
        WeatherManager::instance->StopRaining();
        // Gives short timers from placing or removing time to run out before they are counted.
        Run(2s);
        WeatherManager::instance->SetTime(0);
        Run(0.1s);
        return {DescribeRecords(), LightController::instance->GetLightLevel(kCell),
                GetEngine().GetScheduler().CountPending()};
    }

private:
    static std::string DescribeRecords() {
        // Copies the block records alone, since other parts of a save may change as time passes.
        SavedList blocksOnly;
        blocksOnly.savableBlocks = ActiveSave().savableBlocks;
        return WriteWorldJson(blocksOnly);
    }
};

TEST_F(EveryBlockTest, IsPlacedRunTappedSavedReloadedAndRemovedWithoutATrace) {
    for (const std::string& name : PlaceableItems()) {
        SCOPED_TRACE(name);
        PrepareGroundFor(Item(name));
        // The second traces follow a reload, so the first must as well for the two to be
        // comparable.
        SaveAndReload();
        const Traces before = TakeTraces();

        // TakeTraces left the clock at midnight.
        WeatherManager::instance->SetTime(12);
        Place(name, kCell);
        Run(1s);
        driver->Tap(kCell);
        Run(1s);
        SaveAndReload();
        Run(1s);
        ASSERT_EQ(NameAt(kCell), name);

        // Used for solid blocks as well as fluids.
        GetWorld().RemoveFluidTile({kCell});
        PrepareSoilFor(Item(name));  // A crop leaves its soil untilled.
        const Traces after = TakeTraces();
        EXPECT_EQ(after.records, before.records);
        EXPECT_EQ(after.light, before.light);
        EXPECT_EQ(after.timers, before.timers);
    }
}

}  // namespace
}  // namespace brindlecot
