/*
 * Checks how the world places, loads, saves, draws and announces its tiles. Most tests start a
 * flat world or load a prepared SavedList, change tiles through GetWorld and read the result back
 * by cell and layer. Tests of saving go through SaveAndReload, so they see what was really
 * written. Tests of events collect words in one shared list, whose order shows which event came
 * first.
 */
#include <algorithm>

#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/Log.h"
#include "player/Player.h"
#include "support/GameTest.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WorldManagerTest : public GameTest {
protected:
    // The listener keeps the bare pointer, so the word must outlive it, as the string literals
    // passed here do. It also writes through this fixture.
    void Hear(Site site, CellEvent::Suffix suffix, const char* word) {
        EventManager::StartListening(site.Event(suffix), GetWorld(), [=, this] { heard.emplace_back(word); });
    }

    // Adds up all layers, so a tile that comes back on the wrong layer does not change the count;
    // its place has to be checked by name.
    static std::size_t CountTiles() {
        std::size_t count = 0;
        for (int layer = kFrontLayer; layer <= kBackLayer; ++layer)
            count += GetWorld().GetLayer(layer).size();
        return count;
    }

    std::vector<std::string> heard;
};

TEST_F(WorldManagerTest, NewWorldsStartWithTheirLayouts) {
    StartNewSurvivalWorld();
    EXPECT_EQ(CountTiles(), 20u);
    EXPECT_EQ(NameAt(Cell{0, 2}), "SaplingLog");
    EXPECT_EQ(NameAt(Cell{-3, 4}), "Oak Leaf");

    StartNewCreativeWorld();
    EXPECT_EQ(CountTiles(), 41u);
    EXPECT_EQ(NameAt(Cell{2, 2}), "Workbench");
}

TEST_F(WorldManagerTest, OnlySavedTilesComeBackAndEachOnItsLayer) {
    StartFlatWorld();
    Place("Dirt", Site{{3, 5}, kBackLayer});
    GetWorld().SpawnTileNonSaving({{4, 5}}, *GetData().GetBlockByName("Sand"));
    GetWorld().RemoveTile({{5, 1}});
    SaveAndReload();
    EXPECT_EQ(NameAt(Site{{3, 5}, kBackLayer}), "Dirt");
    // The added dirt and the removed tile cancel out, so the total is that of the untouched flat
    // world. Had the sand been saved too, it would be 42.
    EXPECT_EQ(CountTiles(), 41u);
}

TEST_F(WorldManagerTest, ATurnableBlockLoadedWithoutItsFacingPointsLeftWhereverThePlayerStands) {
    constexpr const char* kTurnable[] = {"Hopper",
                                         "Basic One-Way Pipe",
                                         "Basic Extracting Pipe",
                                         "Extracting Liquid Pipe",
                                         "Basic Block Breaker",
                                         "Oak Stairs"};
    SavedList world = FlatWorld();
    // Only names are stored, with no facing. The blocks fill cells 0 to 5 and the player stands at
    // x = 4.5, so there are blocks on both sides and one in the player's own cell; a facing taken
    // from the player would show.
    for (int x = 0; const char* name : kTurnable)
        world.savableBlocks.baseBlockDictionary[kMainLayer].Set(Cell{x++, 2}, name);
    world.playerSave.playerPosition = {4.5f, 2.5f};
    StartWorld(std::move(world));
    for (int x = 0; const char* name : kTurnable) {
        EXPECT_EQ(NameAt(Cell{x, 2}), name);
        // The increment belongs in this second check, after the name of the same cell has been
        // read.
        EXPECT_EQ(FacingAt({Cell{x++, 2}}), FacingDirect::LEFT) << name;
    }
}

TEST_F(WorldManagerTest, ALargeBlockNeedsRoomOnlyOnTheSideThePlayerFaces) {
    StartFlatWorld();
    const auto& bed = *Item("Bed").As<LargeBlockBase>();
    const Site origin{{2, 2}};
    // The player faces right at first, so stone at (3, 2) blocks the bed. After the flip the room
    // needed is at (1, 2), which is free until the second stone is placed there.
    Place("Stone", origin.cell.Right());
    EXPECT_FALSE(GetWorld().CheckSpawnLargeBlock(origin, bed));
    Player::instance->Flip();
    EXPECT_TRUE(GetWorld().CheckSpawnLargeBlock(origin, bed));
    Place("Stone", origin.cell.Left());
    EXPECT_FALSE(GetWorld().CheckSpawnLargeBlock(origin, bed));
}

TEST_F(WorldManagerTest, OldAndUnknownNamesAreSavedAgainAsTheyWere) {
    SavedList world = FlatWorld();
    world.savableBlocks.baseBlockDictionary[kMainLayer].Set({5, 5}, "Cobble Stone");
    world.savableBlocks.baseBlockDictionary[kMainLayer].Set({6, 5}, "Moon Cheese");
    world.savableBlocks.baseBlockDictionary[kMainLayer].Set({7, 5}, "Basic Solid Panel");
    // The capture has to exist before the world starts, since the unknown name is logged while
    // loading.
    const Log::Capture log;
    // Passed without a move, because the original is compared with the new save at the end.
    StartWorld(world);
    SaveAndReload();

    EXPECT_EQ(NameAt(Cell{5, 5}), "Stone");
    EXPECT_EQ(NameAt(Cell{7, 5}), "Basic Solar Panel");
    EXPECT_EQ(NameAt(Cell{6, 5}), "");
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("Moon Cheese")));
    // In play the old names stand for today's blocks and the unknown one leaves its cell empty,
    // yet the save must hold all three spellings unchanged. The whole layer is compared, so a lost
    // or added entry fails as well.
    EXPECT_EQ(ActiveSave().savableBlocks.baseBlockDictionary[kMainLayer],
              world.savableBlocks.baseBlockDictionary[kMainLayer]);
}

// What stands on the front layer hides the player, and a liquid there also covers the blocks beside it.
TEST_F(WorldManagerTest, TheFrontLayerIsDrawnOverThePlayerAndItsLiquidsOverItsBlocks) {
    StartFlatWorld();
    const auto drawnAs = [](Cell cell, std::string_view name, int layer, bool liquid = false) {
        const Tile& tile =
            GetWorld().SpawnTileNonSaving({cell, layer}, *GetData().GetBlockByName(name), liquid);
        return tile.renderer->GetSortKey();
    };
    const std::uint64_t water = drawnAs({2, 6}, ItemNames::kWaterBlock, kFrontLayer, true);
    const std::uint64_t front = drawnAs({3, 6}, ItemNames::kStone, kFrontLayer);
    const std::uint64_t main = drawnAs({4, 6}, ItemNames::kStone, kMainLayer);
    const std::vector<std::uint64_t> body = PlayerSortKeys();
    // The smallest and largest key of an empty list are undefined, so the test stops here if the
    // player has none.
    ASSERT_FALSE(body.empty());
    // A higher key is drawn later and so on top. Comparing with the player's lowest and highest
    // key makes the order hold for each part of the body.
    EXPECT_LT(main, std::ranges::min(body));
    EXPECT_GT(front, std::ranges::max(body));
    EXPECT_GT(water, front);
}

TEST_F(WorldManagerTest, ATileIsAnnouncedHalfASecondLaterEvenIfItHasGone) {
    StartFlatWorld();
    const Site site{{2, 2}};
    Hear(site, CellEvent::Added, "added");
    Hear(site, CellEvent::Removed, "removed");
    // BACK leads to the same cell one layer further back. Its listener must stay silent, which
    // shows that events are told apart by layer.
    Hear(site.Toward(FacingDirect::BACK), CellEvent::Removed, "another layer");

    Place("Dirt", site);
    Run(0.4s);
    // The removal is heard within the call, with no time run in between. The adding, due 0.4 + 0.1
    // = 0.5 seconds after the placing, therefore comes second although it happened first.
    GetWorld().RemoveTile(site);
    EXPECT_THAT(heard, ElementsAre("removed"));
    Run(0.1s);
    EXPECT_THAT(heard, ElementsAre("removed", "added"));
}

TEST_F(WorldManagerTest, AfterQuittingNothingIsAnnouncedOrDropped) {
    StartFlatWorld();
    Hear({{5, 1}}, CellEvent::Removed, "removed");
    EventManager::TriggerEvent(Events::kQuitting);
    GetWorld().RemoveTile({{5, 1}});
    GetWorld().SpawnDropObject(Item("Dirt"), 0, 1, {8, 3}, kMainLayer);
    Run(0.1s);
    // The tile itself still goes; quitting silences its event and the drop, not the removal.
    EXPECT_EQ(NameAt(Cell{5, 1}), "");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Drops(), IsEmpty());
}

}  // namespace
}  // namespace brindlecot
