/*
 * Checks how pipes, split and filter pipes, extracting pipes and hoppers move units between
 * neighbouring blocks in a running world. Many tests place one block at a shared site, stand
 * chests round it, turn it where its facing matters, add units, let game time pass and count what
 * each neighbour holds. Several save and reload on the way, so that a facing, a filter or a unit's
 * source must also survive in the save. A long random run near the end compares the units found in
 * the save's records and among the drops with a running tally.
 */
#include <map>

#include "engine/graphics/SpriteRenderer.h"
#include "machines/powered/BlockBreaker.h"
#include "support/Dice.h"
#include "support/PipeTest.h"
#include "transport/ExportPipe.h"
#include "transport/FilterPipe.h"
#include "world/PullTimers.h"

namespace brindlecot {
namespace {

using enum FacingDirect;
using testing::ElementsAre;
using ItemPipeTest = PipeTest;

// The tests use all six neighbours of this site, so it must not lie on the first or last layer.
constexpr Site kPipe{{6, 5}};

// Counts in the neighbour's output store, so a block that offers one must stand on that side. For
// a chest that is its content, for a block breaker its output slots.
int In(FacingDirect side, std::string_view itemName) {
    return Sandbox::CountIn(Sandbox::BlockAt<IIntemOutput>(kPipe.Toward(side)).GetItems(), itemName);
}

TEST_F(ItemPipeTest, UnitsGoToTheFirstSideInOrderButNeverBack) {
    Place("Basic Item Pipe", kPipe);
    PlaceChests(kPipe, {BACK, DOWN, RIGHT});
    auto& pipe = BlockAt<BaseItemTransfer>(kPipe);
    // The order is BACK, DOWN, RIGHT. Both units from the left go to BACK; the one that came from
    // BACK may not return there and takes DOWN, the next in order, which gives 2, 1, 0.
    for (FacingDirect from : {LEFT, LEFT, BACK}) {
        ASSERT_TRUE(pipe.AddItem(Item("Dirt"), from, 0));
        // Each unit has time to leave before the next is added, so none is held up by another.
        Run(3s);
    }
    EXPECT_THAT((std::array{In(BACK, "Dirt"), In(DOWN, "Dirt"), In(RIGHT, "Dirt")}), ElementsAre(2, 1, 0));
    EXPECT_TRUE(pipe.IsIdle());
}

// The push into the chest on the right, and the pull out of the chest on the left, of the tick that moves the
// first units.
TEST_F(ItemPipeTest, ATickMovesAsManyUnitsAsThePipesRate) {
    for (const char* name : {"Elite Item Pipe", "Elite Extracting Pipe"}) {
        SCOPED_TRACE(name);
        Place(name, kPipe);
        Settle();
        // Tells the two kinds apart by behaviour: a pipe with an ExportPipe pulls out of a chest,
        // the other only pushes into one.
        const bool pulls = GetWorld().FindBehaviour<ExportPipe>(kPipe) != nullptr;
        if (pulls) {
            ASSERT_TRUE(Face(kPipe, RIGHT));
        }
        // The pulling pipe gets a source but nothing to push into, so what it pulls stays inside
        // and can be counted there.
        PlaceChests(kPipe, {pulls ? LEFT : RIGHT});
        ASSERT_TRUE(Fill(pulls ? kPipe.Toward(LEFT) : kPipe, "Dirt", 20));
        const auto moved = [&] { return pulls ? CountAt(kPipe, "Dirt") : In(RIGHT, "Dirt"); };
        // Stops after the first frame in which something has moved, so the count is that of a
        // single tick. The limit of 300 frames turns a pipe that never moves anything into a
        // failed comparison instead of an endless loop.
        for (int frame = 0; frame < 300 && moved() == 0; ++frame) driver->RunFrames(1);
        EXPECT_EQ(moved(), Item(name).As<ItemTransferBase>()->transferRate);
        // The next name starts on the same sites, so pipe and chest must go; one of the two sides
        // is empty in each pass.
        for (Site site : {kPipe, kPipe.Toward(LEFT), kPipe.Toward(RIGHT)}) GetWorld().RemoveTile(site);
    }
}

TEST_F(ItemPipeTest, APipeThatGivesUpAUnitWakesThePipeThatFeedsIt) {
    const Site next = kPipe.Toward(RIGHT);
    for (Site site : {kPipe, next}) Place("Basic Item Pipe", site);
    Settle();
    // The sand counts as coming from the first pipe, so it may not go back there and has no other
    // way out. The dirt behind it is held up, and the first pipe goes idle.
    ASSERT_TRUE(BlockAt<IItemInput>(next).AddItem(Item("Sand"), LEFT, 0));
    ASSERT_TRUE(BlockAt<IItemInput>(kPipe).AddItem(Item("Dirt"), LEFT, 0));
    Run(3s);
    ASSERT_TRUE(BlockAt<BaseItemTransfer>(kPipe).IsIdle());

    // The chest touches the second pipe only, so the first gets no new neighbour. Its dirt can
    // arrive only if the second pipe, on giving up the sand, wakes it.
    Place("Oak Chest", next.Toward(RIGHT));
    Run(5s);
    EXPECT_EQ(CountAt(next.Toward(RIGHT), "Sand"), 1);
    EXPECT_EQ(CountAt(next.Toward(RIGHT), "Dirt"), 1);
}

// A neighbour on another layer wakes it as one beside it does.
TEST_F(ItemPipeTest, AStuckPipeSleepsRemembersItsSourceAndWakesForANewNeighbour) {
    for (FacingDirect side : {RIGHT, BACK}) {
        // A fresh world for each side, since the chest and the delivered unit of one pass would
        // spoil the next.
        StartFlatWorld();
        Place("Basic Item Pipe", kPipe);
        PlaceChests(kPipe, {LEFT});
        ASSERT_TRUE(BlockAt<IItemInput>(kPipe).AddItem(Item("Dirt"), LEFT, 0));
        // If the source were not saved with the unit, the reloaded pipe would push the dirt into
        // the left chest, its only neighbour.
        SaveAndReload();
        Run(4s);
        EXPECT_EQ(In(LEFT, "Dirt"), 0);
        EXPECT_TRUE(BlockAt<BaseItemTransfer>(kPipe).IsIdle());

        PlaceChests(kPipe, {side});
        Run(2s);
        EXPECT_EQ(In(side, "Dirt"), 1) << EnumName(side);
    }
}

TEST_F(ItemPipeTest, AOneWayPipeFeedsOnlyTheSideItFacesAndHasNoTargetBeyondTheLastLayer) {
    Place("Ultimate One-Way Pipe", kPipe);
    PlaceChests(kPipe, {FRONT, BACK, UP, DOWN, LEFT, RIGHT});
    for (FacingDirect side : kAllSides) {
        ASSERT_TRUE(Face(kPipe, side));
        // The facing has to come back from the save before the pipe is filled. Six chests stand
        // ready, so a unit sent by a lost or wrong facing would leave the faced chest short of 3.
        SaveAndReload();
        ASSERT_TRUE(Fill(kPipe, "Dirt", 3));
        Run(1s);
        EXPECT_EQ(In(side, "Dirt"), 3);
    }

    // FRONT of the first layer there is no layer at all, so the sand must stay in the pipe.
    const Site inFront{{9, 5}, kFrontLayer};
    Place("Basic One-Way Pipe", inFront);
    Settle();
    ASSERT_TRUE(Face(inFront, FRONT));
    ASSERT_TRUE(Fill(inFront, "Sand", 2));
    Run(3s);
    // Breaking the pipe shows what it still held: both units fall as one stack, so none was pushed
    // out or lost.
    GetWorld().RemoveTile(inFront);
    Run(0.1s);
    EXPECT_THAT(Drops(), ElementsAre(Stack("Sand", 2)));
}

// The picture shows the joined sides and the way out; an output in the plane is one more arm.
TEST_F(ItemPipeTest, AOneWayPipeShowsItsJoinsAndItsWayOut) {
    // One picture to expect: the sides with a pipe beside them, the side faced, the index into
    // altSprites and the rotation in degrees.
    struct Case {
        std::vector<FacingDirect> joined;
        FacingDirect facing;
        std::size_t sprite;
        float rotation;
    };
    // With UP and DOWN joined, facing LEFT adds a third arm and gives sprite 8, while facing DOWN
    // runs along an arm that is there already and gives sprite 5. FRONT and BACK lie outside the
    // plane and add no arm, so they have pictures of their own: 0 and 1 for a pipe with no joins.
    const Case cases[] = {
        {{UP, DOWN}, LEFT, 8, 90}, {{UP, DOWN}, DOWN, 5, 180}, {{LEFT, RIGHT, DOWN}, UP, 17, 0},
        {{}, FRONT, 0, 0},         {{}, BACK, 1, 0},           {{LEFT}, FRONT, 7, 90},
        {{LEFT}, BACK, 6, 90},     {{UP, LEFT}, RIGHT, 11, 0}, {{RIGHT, DOWN}, UP, 14, -90}};
    const auto& sprites = Item("Basic One-Way Pipe").As<ItemTransferBase>()->altSprites;
    int x = 0;
    for (const auto& [joined, facing, sprite, rotation] : cases) {
        // Every use moves x on by 4. Joining pipes reach one cell to either side, so an empty
        // column remains between two cases and they do not join each other.
        const Site site{{x += 4, 10}};
        const Tile& tile = Place("Basic One-Way Pipe", site);
        for (FacingDirect side : joined) Place("Basic Item Pipe", site.Toward(side));
        Settle();
        // Placing already gives the pipe a facing that depends on where the player stands, so the
        // wanted one is set afterwards.
        ASSERT_TRUE(Face(site, facing));
        EXPECT_EQ(tile.renderer->GetSprite(), sprites[sprite])
            << "facing " << EnumName(facing) << " at " << x;
        EXPECT_EQ(tile.object->GetRotation(), rotation) << "facing " << EnumName(facing) << " at " << x;
    }
}

// The player stands at (-3, 2.515); the blocks go behind the main layer, out of the way.
TEST_F(ItemPipeTest, WhatTurnsIsPlacedPointingAlongTheLongerWayToThePlayer) {
    // The longer distance decides. From (-1, 5) the player is 2 to the left and 2.485 down, so the
    // block points DOWN; from (1, 4) it is 4 to the left and 1.485 down, so it points LEFT.
    const std::pair<Cell, FacingDirect> placements[] = {
        {{-6, 2}, RIGHT}, {{-2, 0}, UP}, {{-3, -3}, UP}, {{-1, 5}, DOWN}, {{1, 4}, LEFT}};
    for (const char* name :
         {"Basic One-Way Pipe", "Basic Extracting Pipe", "Hopper", "Extracting Liquid Pipe"}) {
        for (const auto& [cell, side] : placements) {
            const Site site{cell, kMainLayer + 1};
            Place(name, site);
            Settle();
            EXPECT_EQ(FacingAt(site), side) << name << " at (" << cell.x << ", " << cell.y << ")";
            GetWorld().RemoveTile(site);
        }
    }
}

TEST_F(ItemPipeTest, ASplitPipeSharesEvenlyBetweenThePairTheWrenchChose) {
    Place("Basic Split Pipe", kPipe);
    PlaceChests(kPipe, {FRONT, BACK, UP, DOWN, LEFT, RIGHT});
    // The pairs follow the order in which the wrench steps through them. The first is that of a
    // newly placed pipe, because the wrench is used at the end of each pass.
    for (const auto& [first, second] :
         {std::pair{LEFT, RIGHT}, std::pair{UP, DOWN}, std::pair{FRONT, BACK}}) {
        // All six chests stand from the start and are never emptied, so exactly 5 in each of a
        // pair also shows that no earlier pass sent anything there.
        ASSERT_TRUE(Fill(kPipe, "Dirt", 10));
        Run(10s);
        EXPECT_EQ(In(first, "Dirt"), 5);
        EXPECT_EQ(In(second, "Dirt"), 5);
        Wrench(kPipe);
        // The chosen pair must come back from the save, or the next pass would feed the wrong
        // chests.
        SaveAndReload();
    }
}

TEST_F(ItemPipeTest, ASplitPipeAlternatesUnitsThatArriveOneAtATimeBeginningOnTheLeft) {
    Place("Basic Split Pipe", kPipe);
    PlaceChests(kPipe, {LEFT, RIGHT});
    std::vector<std::pair<int, int>> shares;
    for (int unit = 0; unit < 3; ++unit) {
        ASSERT_TRUE(Fill(kPipe, "Dirt", 1));
        // The pipe is empty again before the next unit comes, so it must remember whose turn it is
        // while it holds nothing. The shares run 1 and 0, 1 and 1, 2 and 1.
        Run(2s);
        shares.emplace_back(In(LEFT, "Dirt"), In(RIGHT, "Dirt"));
    }
    EXPECT_THAT(shares, ElementsAre(std::pair{1, 0}, std::pair{1, 1}, std::pair{2, 1}));
}

TEST_F(ItemPipeTest, ASplitPipeFeedsEitherOutputAloneWhenTheOtherIsFull) {
    Place("Basic Split Pipe", kPipe);
    for (const auto& [full, open] : {std::pair{RIGHT, LEFT}, std::pair{LEFT, RIGHT}}) {
        PlaceChests(kPipe, {LEFT, RIGHT});
        auto& chest = BlockAt<IItemInput>(kPipe.Toward(full));
        // Fills the chest with something other than dirt until it has no room. The assertion also
        // ends the loop if the chest refuses a unit before it reports that it is full.
        while (!chest.IsFullWithItem(Item("Gravel").itemID, 0))
            ASSERT_TRUE(chest.AddItem(Item("Gravel"), UP, 0));
        ASSERT_TRUE(Fill(kPipe, "Dirt", 10));
        Run(12s);
        // All ten must arrive, including those whose turn would have been the full side's.
        EXPECT_EQ(In(open, "Dirt"), 10) << "with the " << EnumName(full) << " chest full";
        // Both chests go, so that the next pass begins with one to fill and one that is empty.
        for (FacingDirect side : {LEFT, RIGHT}) GetWorld().RemoveTile(kPipe.Toward(side));
    }
}

TEST_F(ItemPipeTest, ASplitPipeOnTheFirstOrLastLayerSendsBothTurnsToTheOneLayerBesideIt) {
    // Layers count up from front to back, so the last has its only neighbour at one less and the
    // first at one more.
    for (const auto& [layer, beside] :
         {std::pair{kBackLayer, kBackLayer - 1}, {kFrontLayer, kFrontLayer + 1}}) {
        const Site pipe{kPipe.cell, layer};
        const Site chest{kPipe.cell, beside};
        Place("Basic Split Pipe", pipe);
        Settle();
        // Two turns lead from LEFT and RIGHT, past UP and DOWN, to FRONT and BACK. On these layers
        // one of that pair lies outside the world, so its turns must pass to the other or half the
        // six units would stay behind.
        for (int turn = 0; turn < 2; ++turn) Wrench(pipe);
        Place("Oak Chest", chest);
        Settle();
        ASSERT_TRUE(Fill(pipe, "Dirt", 6));
        Run(6s);
        EXPECT_EQ(CountAt(chest, "Dirt"), 6) << "on layer " << layer;
        for (Site site : {pipe, chest}) GetWorld().RemoveTile(site);
    }
}

TEST_F(ItemPipeTest, AFilterSetInItsWindowBeatsAnEarlierOpenSideAndShutsOutOtherItems) {
    Place("Basic Filter Pipe", Site{{-1, 3}});
    // Two cells to the right of the player, whose tap opens the window; the other filter test uses
    // the shared site and sets its filter by code.
    const Site filter{{-1, 3}};
    PlaceChests(filter, {BACK, UP, RIGHT});
    Hold("Sand", 5);
    driver->Tap(filter.cell);
    driver->Drag("toolbar.0", "filter.RIGHT.1");
    // The filter slot only notes the kind of item: the five units dragged onto it are still the
    // player's.
    EXPECT_EQ(Count("Sand"), 5);
    // BACK comes before the other sides, so without a filter it would take both units. Asking for
    // gravel shuts out sand and dirt alike.
    BlockAt<FilterPipe>(filter).SetFilter(BACK, 0, Item("Gravel"));
    SaveAndReload();

    for (const char* name : {"Sand", "Dirt"}) {
        ASSERT_TRUE(Fill(filter, name, 1));
        Run(2s);
    }
    // Sand passes the open side UP for the later RIGHT that asks for it; dirt, which no filter
    // names, takes UP.
    EXPECT_EQ(CountAt(filter.Toward(RIGHT), "Sand"), 1);
    EXPECT_EQ(CountAt(filter.Toward(UP), "Dirt"), 1);
}

// The filter on the left asks for sand, but a unit that came from there goes on to the open side instead.
TEST_F(ItemPipeTest, AFilterNeverSendsAUnitBackTheWayItCame) {
    Place("Basic Filter Pipe", kPipe);
    PlaceChests(kPipe, {LEFT, UP});
    BlockAt<FilterPipe>(kPipe).SetFilter(LEFT, 0, Item("Sand"));
    auto& pipe = BlockAt<BaseItemTransfer>(kPipe);
    // The sand from LEFT must go to UP despite the filter. The sand from UP then goes to LEFT,
    // which shows that the filter does work when the way is allowed.
    for (FacingDirect from : {LEFT, UP}) {
        ASSERT_TRUE(pipe.AddItem(Item("Sand"), from, 0));
        Run(2s);
    }
    EXPECT_EQ(In(UP, "Sand"), 1);
    EXPECT_EQ(In(LEFT, "Sand"), 1);
}

TEST_F(ItemPipeTest, AnExtractingPipeEmptiesAChestOfSeveralKindsButNotTheOneItFacesUntilItIsTurned) {
    Place("Ultimate Extracting Pipe", kPipe);
    Settle();
    // Turned before any chest stands beside it; otherwise it could begin to pull by the facing
    // that placing gave it.
    ASSERT_TRUE(Face(kPipe, RIGHT));
    PlaceChests(kPipe, {LEFT, RIGHT});
    ASSERT_TRUE(Fill(kPipe.Toward(LEFT), "Dirt", 150));
    ASSERT_TRUE(Fill(kPipe.Toward(LEFT), "Sand", 5));
    ASSERT_TRUE(Fill(kPipe.Toward(RIGHT), "Stone", 5));
    Run(25s);
    EXPECT_THAT((std::array{In(RIGHT, "Dirt"), In(RIGHT, "Sand"), In(RIGHT, "Stone")}),
                ElementsAre(150, 5, 5));
    // With the source empty the pipe must come to rest, not go on trying.
    EXPECT_TRUE(BlockAt<BaseItemTransfer>(kPipe).IsIdle());

    // Now the right chest is the source, with all 155 units moved before and its own 5 stones, so
    // 160 must cross to the left.
    ASSERT_TRUE(Face(kPipe, LEFT));
    Run(25s);
    EXPECT_EQ(In(LEFT, "Dirt") + In(LEFT, "Sand") + In(LEFT, "Stone"), 160);
    // The side now faced was a source until the turn, so its pull timer has to be gone, or the
    // pipe would take back what it delivers.
    EXPECT_FALSE(BlockAt<ExportPipe>(kPipe).HasTimer(GetPullTimerName(LEFT)));
}

// Placed under the player, it points up, and pushes down all the same.
TEST_F(ItemPipeTest, AHopperThatPointsUpFeedsThePipeBelowWhichDoesNotSendItBack) {
    const Site hopper{{-3, 0}, kMainLayer + 1};
    Place("Hopper", hopper);
    Place("Basic Item Pipe", hopper.Below());
    Place("Oak Chest", hopper.Below().Toward(LEFT));
    Settle();
    ASSERT_EQ(FacingAt(hopper), UP);
    ASSERT_TRUE(Fill(hopper, "Dirt", 3));
    Run(8s);
    // The pipe has two neighbours, the hopper that fed it and this chest, so all three units here
    // mean that none was left going to and fro.
    EXPECT_EQ(CountAt(hopper.Below().Toward(LEFT), "Dirt"), 3);
}

TEST_F(ItemPipeTest, AHopperPullsFromAHopperAboveWhateverThatOneFaces) {
    const Site upper = kPipe.Above();
    for (Site site : {kPipe, upper}) Place("Hopper", site);
    Place("Oak Chest", upper.Above());
    PlaceChests(kPipe, {DOWN});
    ASSERT_TRUE(Face(kPipe, DOWN));
    // Nothing stands to the left of the upper hopper, so it cannot push its units on; they get
    // down only if the lower one pulls them.
    ASSERT_TRUE(Face(upper, LEFT));
    // Time passes with nothing to move, so the dirt must be noticed by hoppers that have already
    // found their source empty.
    Run(3s);
    ASSERT_TRUE(Fill(upper.Above(), "Dirt", 4));
    Run(10s);
    EXPECT_EQ(In(DOWN, "Dirt"), 4);
}

TEST_F(ItemPipeTest, AHopperPullsFromTheBlockAboveItAlone) {
    Place("Hopper", kPipe);
    Settle();
    ASSERT_TRUE(Face(kPipe, DOWN));
    PlaceChests(kPipe, {UP, LEFT, RIGHT, BACK, FRONT, DOWN});
    // The chest below is left empty: the 2 units it ends with can only be those from above, and
    // the other four chests must still hold theirs.
    for (FacingDirect side : {UP, LEFT, RIGHT, BACK, FRONT}) ASSERT_TRUE(Fill(kPipe.Toward(side), "Dirt", 2));
    Run(10s);
    EXPECT_THAT((std::array{In(UP, "Dirt"), In(LEFT, "Dirt"), In(RIGHT, "Dirt"), In(BACK, "Dirt"),
                            In(FRONT, "Dirt"), In(DOWN, "Dirt")}),
                ElementsAre(0, 2, 2, 2, 2, 2));
}

TEST_F(ItemPipeTest, AnExtractingPipePullsFromEverySideButTheOneItFaces) {
    Place("Basic Extracting Pipe", kPipe);
    Settle();
    ASSERT_TRUE(Face(kPipe, RIGHT));
    PlaceChests(kPipe, {UP, DOWN, LEFT, BACK, FRONT, RIGHT});
    ASSERT_TRUE(Fill(kPipe.Toward(RIGHT), "Sand", 2));
    for (FacingDirect side : {UP, DOWN, LEFT, BACK, FRONT}) ASSERT_TRUE(Fill(kPipe.Toward(side), "Dirt", 2));
    Run(20s);
    for (FacingDirect side : {UP, DOWN, LEFT, BACK, FRONT}) EXPECT_EQ(In(side, "Dirt"), 0) << EnumName(side);
    // Five chests with 2 units each make 10.
    EXPECT_EQ(In(RIGHT, "Dirt"), 10);
    EXPECT_EQ(In(RIGHT, "Sand"), 2) << "the faced chest is not a source";
}

// What the player puts in is pushed on; room the player makes is filled from above. Nothing else would wake
// the hopper: the first time it has no source, the second its push goes nowhere.
TEST_F(ItemPipeTest, AHopperActsOnWhatThePlayerDoesInItsWindow) {
    const Site hopper{{-1, 3}};
    Place("Hopper", hopper);
    PlaceChests(hopper, {DOWN});
    ASSERT_TRUE(Face(hopper, DOWN));
    // Put straight into the first bag slot, from where the drag below takes it into the hopper.
    GetInventory().GetBag().GetStore().Set(0, Units("Dirt", 3));
    driver->Tap(hopper.cell);
    Run(0.3s);
    driver->Drag("bag.0", "window.0");
    Run(5s);
    EXPECT_EQ(CountAt(hopper.Below(), "Dirt"), 3);

    // With no chest below, the hopper has nowhere to push, so what fills it next stays in it.
    GetWorld().RemoveTile(hopper.Below());
    // As many units as all its slots can hold, so the hopper cannot pull until the player takes
    // some out.
    const int room = Item("Hopper").As<ItemTransferBase>()->storageSlots * kFullStack;
    ASSERT_TRUE(Fill(hopper, "Sand", room));
    PlaceChests(hopper, {UP});
    ASSERT_TRUE(Fill(hopper.Above(), "Sand", 10));
    Run(3s);
    // Asserted before the drag, so that a later drop in the count is owed to the room the player
    // makes.
    ASSERT_EQ(CountAt(hopper.Above(), "Sand"), 10);
    driver->Drag("window.0", "bag.0");
    Run(3s);
    // Any pull at all will do; how many units come in three seconds is not what is tested.
    EXPECT_LT(CountAt(hopper.Above(), "Sand"), 10);
}

TEST_F(ItemPipeTest, TheWrenchTurnsAHopperPastUp) {
    Place("Hopper", kPipe);
    Settle();
    ASSERT_TRUE(Face(kPipe, BACK));
    std::vector<FacingDirect> facings;
    for (int turn = 0; turn < 5; ++turn) {
        Wrench(kPipe);
        facings.push_back(FacingAt(kPipe));
    }
    // The turn after BACK skips UP and gives DOWN, and the fifth is at BACK again. A hopper can
    // still point up when it is placed.
    EXPECT_THAT(facings, ElementsAre(DOWN, LEFT, RIGHT, FRONT, BACK));
}

TEST_F(ItemPipeTest, AHopperBrokenByTheBreakerItMakesRoomInDropsWhatItTook) {
    const Site above = kPipe.Above();
    Place("Basic Block Breaker", above);
    Place("Stone", kPipe);
    Settle();
    ASSERT_TRUE(Face(above, DOWN));
    auto& breaker = BlockAt<BlockBreaker>(above);
    // One unit of sand in every output slot leaves no slot for the broken block, so the finished
    // cycle has to wait.
    for (int slot = 0; slot < breaker.GetOutputs().GetSize(); ++slot)
        breaker.GetOutputs().Set(slot, {&Item("Sand"), 1, 0});
    breaker.AddEnergy(100);
    Run(5s);
    // Asserted so that the breaker is known to be waiting, ready to break at once when a slot
    // comes free.
    ASSERT_TRUE(breaker.GetCycle().HasEnded());

    GetWorld().RemoveTile(kPipe);
    // The hopper pulls from the block above, and the single unit it takes empties a slot. That
    // lets the breaker break the hopper itself: the hopper lands in the free slot, and the sand it
    // had taken must fall out.
    Place("Hopper", kPipe);
    Run(0.4s);
    EXPECT_EQ(In(UP, "Hopper"), 1);
    EXPECT_THAT(Drops(), ElementsAre(Stack("Sand", 1)));
}

// One source at a time: beside a second chest, the pipe would push into it what it pulled from the first.
TEST_F(ItemPipeTest, TheAllSidesVariantPullsFromEveryNeighbourAndPushesOnward) {
    for (FacingDirect source : kAllSides) {
        SCOPED_TRACE(EnumName(source));
        StartFlatWorld();
        PlaceChests(kPipe, {source});
        // Something to push into, on a side that is not the source: RIGHT, or LEFT when the source
        // is on the right.
        Place("Bin", kPipe.Toward(source == RIGHT ? LEFT : RIGHT));
        // Put together by hand: the tile of a plain item pipe with an ExportPipe added, which
        // therefore needs its own Init.
        GetWorld().SpawnTile(kPipe, *GetData().GetBlockByName("Basic Item Pipe"));
        GetWorld().AddBehaviour<ExportPipe>(kPipe).Init();
        ASSERT_TRUE(Fill(kPipe.Toward(source), "Dirt", 3));
        Run(8s);
        // The bin's content is not asked for; it is enough that neither the chest nor the pipe
        // still has a unit.
        EXPECT_EQ(In(source, "Dirt") + CountAt(kPipe, "Dirt"), 0);
    }
}

// Every kind of pipe between chests on every layer, placed over each other, turned, filled and broken at
// random, with reloads between.
TEST_F(ItemPipeTest, UnitsAreNeitherMadeNorLost) {
    // The chest is listed twice to make it twice as likely as any other block.
    constexpr const char* kNames[] = {"Basic Item Pipe",
                                      "Basic One-Way Pipe",
                                      "Basic Split Pipe",
                                      "Basic Filter Pipe",
                                      "Basic Extracting Pipe",
                                      "Elite Extracting Pipe",
                                      "Hopper",
                                      "Oak Chest",
                                      "Oak Chest"};
    constexpr const char* kItems[] = {"Dirt", "Sand"};
    // Adds up the dropped units and those in the save's records of pipes and chests on every
    // layer. It reads the records instead of the blocks, so a move that is not written to them
    // shows as units made or lost.
    const auto held = [](std::string_view name) {
        const int id = Item(name).itemID;
        int units = CountDropped(name);
        SavableBlocks& blocks = ActiveSave().savableBlocks;
        for (int layer = kFrontLayer; layer <= kBackLayer; ++layer) {
            for (const auto& [cell, pipe] : blocks.itemTransferDictionary[layer])
                for (const auto& slot : pipe.storedItems) units += slot.itemID == id ? slot.quantity : 0;
            for (const auto& [cell, chest] : blocks.containerDictionary[layer])
                for (const auto& slot : chest.items) units += slot.itemID == id ? slot.quantity : 0;
        }
        return units;
    };

    // A floor on every layer, so that what falls out stays to be counted.
    for (int layer = kFrontLayer; layer <= kBackLayer; ++layer) {
        for (int x = 4; x <= 15; ++x) Place("Stone", Site{{x, 1}, layer});
    }
    // A fixed seed, so that a failure comes again at the same step.
    Dice dice(3);
    // Units that must exist, by item name; a name is entered when its first unit is accepted.
    std::map<std::string_view, int> expected;
    for (int step = 1; step <= 900; ++step) {
        // The blocks share 4 by 4 cells over five layers, close enough to touch often, and the
        // floor reaches beyond them on both sides to catch what falls.
        const Site site{{8 + dice.Below(4), 3 + dice.Below(4)}, kFrontLayer + dice.Below(5)};
        auto* input = GetWorld().FindBehaviour<IItemInput>(site);
        const int action = dice.Below(12);
        // An empty site always gets a block. Where one stands, 1 action in 12 places another over
        // it, 1 breaks it, 2 turn it if it can be turned, and the rest fill it.
        if (!input || action == 0) {
            Place(dice.Pick(kNames), site);
        } else if (action == 1) {
            GetWorld().RemoveTile(site);
        } else if (action < 4 && GetWorld().FindBehaviour<IInteractable>(site) &&
                   !GetWorld().FindBehaviour<Container>(site)) {
            Wrench(site);
        } else {
            const char* name = dice.Pick(kItems);
            for (int unit = dice.Below(10); unit > 0; --unit) {
                // Only units the block accepts are counted, since a full one refuses them. NULL_
                // names no source, so they may leave by any side.
                if (input->AddItem(Item(name), NULL_, 0)) ++expected[name];
            }
        }
        // Waits of random length let the next step catch units at any stage of their way.
        driver->RunFrames(1 + dice.Below(60));
        if (step % 300 == 0) {
            // Drops are not saved.
            for (auto& [name, units] : expected) units -= CountDropped(name);
            SaveAndReload();
        }
        // Compared after every step, so a failure names the first step that went wrong.
        for (const auto& [name, units] : expected) ASSERT_EQ(held(name), units) << name << ", step " << step;
    }
    // Had no block accepted anything, each comparison above would have passed with nothing tested.
    EXPECT_GT(expected["Dirt"] + expected["Sand"], 0);
}

TEST_F(ItemPipeTest, NoSideIsPulledFromOrToldOfNewUnits) {
    Place("Basic Extracting Pipe", kPipe);
    Settle();
    auto& pipe = BlockAt<ExportPipe>(kPipe);
    PullTimers pulls;
    // A pull from no side must start no timer on the pipe and must not count as running in the
    // timers either.
    pulls.Start(pipe, NULL_, "PullOnTickNowhere", 1, [] {});
    EXPECT_FALSE(pipe.HasTimer("PullOnTickNowhere"));
    EXPECT_FALSE(pulls.IsPulling(NULL_));
    EXPECT_EQ(GetPullTimerName(NULL_), "");

    // Notes each side it is told of, so the test sees both how often and for which side it was
    // called.
    struct Listener : Tracked, IItemPuller {
        void ItemAdded(FacingDirect key) override { keys.push_back(key); }
        std::vector<FacingDirect> keys;
    } listener;
    ItemPullers pullers;
    // Added for no side and for UP, it must be told once, for UP.
    pullers.Add(listener, NULL_);
    pullers.Add(listener, UP);
    pullers.Tell(&IItemPuller::ItemAdded);
    EXPECT_THAT(listener.keys, ElementsAre(UP));
}

}  // namespace
}  // namespace brindlecot
