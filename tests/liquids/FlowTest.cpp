/*
 * Checks how water and lava spread, fall, recede, harden, shine and are saved. The first cases
 * test the choice of sprite and the work queues on their own; the rest build small basins in a
 * flat world, pour sources and wait until the flow is still. Row then turns a stretch of one row
 * into text, so an expected flow can be read as a picture. The random cases at the end make mixed
 * edits and compare the flow's own record with the world's grid after each step.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "environment/LightController.h"
#include "environment/WeatherManager.h"
#include "liquids/LiquidManagerVanter.h"
#include "player/Player.h"
#include "support/Dice.h"
#include "support/GameTest.h"
#include "world/Fluids.h"

namespace brindlecot {

namespace {

using enum LiquidType;

class FlowTest : public FlatWorldTest {
protected:
    static LiquidManagerVanter& Flow() { return *LiquidManagerVanter::instance; }

    void Pour(LiquidType type, Cell cell) { Place(type == LAVA ? "LavaBlock" : "WaterBlock", At(cell)); }
    void Build(Cell cell) { Place("Dirt", At(cell)); }
    // Takes away whatever stands in the cell: the cases use it for floor blocks as well as for
    // sources.
    static void Remove(Cell cell) { GetWorld().RemoveFluidTile(At(cell)); }

    void BuildFloor(int left, int right, int y) {
        for (int x = left; x <= right; ++x) Build({x, y});
    }

    void RunUntilStill() {
        // An edit made just before the call needs these frames to set the flow going; without them
        // the loop could end before it began. The 600 rounds keep a flow that never rests from
        // hanging the test.
        driver->RunFrames(2);
        for (int second = 0; second < 600 && Flow().IsFlowing(); ++second) Run(1s);
        ASSERT_FALSE(Flow().IsFlowing());
    }

    /// The levels along a row; '#' is a block.
    static std::string Row(int left, int right, int y, LiquidType type = WATER) {
        std::string row;
        for (int x = left; x <= right; ++x) {
            // Liquid is looked up before blocks, because a liquid tile has a name too and would
            // otherwise show as '#'. One character per cell works while levels stay below 10; a
            // source is 6.
            const LiquidData* data = Flow().GetBody(type, kLayer).Find({x, y});
            row += data                         ? static_cast<char>('0' + data->liquidStrength)
                   : NameAt(At({x, y})).empty() ? '.'
                                                : '#';
        }
        return row;
    }

    // Behind the player, who would only drown or burn.
    static constexpr int kLayer = kMainLayer + 1;
    static Site At(Cell cell) { return {cell, kLayer}; }
};

TEST(LiquidLook, SlopesDownAwayFromTheHigherNeighbour) {
    // The arguments are the cell's level, then its left and right neighbours, where an empty value
    // means no liquid there. The second result is true here as the higher side is on the right.
    // With 5 and 4 both sides are higher, and the left wins as the greater.
    EXPECT_EQ(LiquidLook::Choose(3, {}, 4), (LiquidLook{3, true}));
    EXPECT_EQ(LiquidLook::Choose(3, 4, 2), (LiquidLook{3, false}));
    EXPECT_EQ(LiquidLook::Choose(3, 5, 4), (LiquidLook{3, false}));
}

TEST(LiquidLook, DipsBetweenTwoHigherNeighboursButIsFullBetweenTwoSources) {
    // A dip has its own run of looks, indexed by level: level 2 gives kFirstDip + 2. A cell one
    // below a source, with sources on both sides, looks like a source so that the surface stays
    // flat.
    EXPECT_EQ(LiquidLook::Choose(2, 3, 3), (LiquidLook{LiquidLook::kFirstDip + 2, true}));
    EXPECT_EQ(LiquidLook::Choose(kSourceBlockValue - 1, kSourceBlockValue, kSourceBlockValue),
              (LiquidLook{kSourceBlockValue, true}));
}

TEST(LiquidQueues, TakeTurnsInOrderAndReuseThePlaceDroppedLast) {
    LiquidQueues queues;
    const auto pass = [&] {
        std::vector<int> served;
        queues.RunPass([&](Cell, const LiquidZone& zone) { served.push_back(zone.pos.x); });
        return served;
    };
    for (int x : {1, 2, 3}) queues.Append({0, 0}, {{x, 0}, {}});
    queues.Append({1, 0}, {{4, 0}, {}});
    queues.Append({2, 0}, {{5, 0}, {}});
    queues.Append({2, 0}, {{6, 1}, {}});
    queues.AppendOnce({2, 0}, {{6, 1}, {}});
    // The first queue gives two of its three zones, the others one each, and the rest wait for the
    // next pass. AppendOnce found its zone already queued, so 6 is served a single time.
    EXPECT_THAT(pass(), testing::ElementsAre(1, 2, 4, 5));

    EXPECT_THAT(pass(), testing::ElementsAre(3, 6));

    queues.Append({2, 0}, {{7, 0}, {}});
    // This new queue takes a place freed earlier, ahead of the queue at {2, 0}, which is why 8
    // comes before 7. The zone of 9 is dropped before its turn.
    queues.Append({9, 9}, {{8, 0}, {}});
    queues.Append({9, 9}, {{9, 0}, {}});
    queues.DropItems({9, 0});
    EXPECT_THAT(pass(), testing::ElementsAre(8, 7));

    // Both remaining queues have run out, yet a queue outlives its last zone: two more passes go
    // by before none is left.
    for (int empty = 2; empty > 0; --empty) {
        EXPECT_TRUE(queues.HasQueues());
        pass();
    }
    EXPECT_FALSE(queues.HasQueues());
}

TEST_F(FlowTest, SpreadsFallsAndRecedes) {
    BuildFloor(-8, 2, 5);
    BuildFloor(-8, 12, 2);
    Pour(WATER, {0, 6});
    Run(0.3s);
    // Caught in mid-spread: the left side has already reached level 4, the right side only level
    // 5.
    EXPECT_EQ(Row(-3, 2, 6), ".4565.");

    RunUntilStill();
    // Each step sideways costs one level. The floor ends at x = 2, so the water at x = 3 falls
    // instead of spreading on to x = 4.
    EXPECT_EQ(Row(-7, 4, 6), ".0123456543.");
    // Falling restores the full strength of 6, so the lower floor gets six more cells to either
    // side of x = 3.
    EXPECT_EQ(Row(2, 4, 5), "#6.");
    EXPECT_EQ(Row(-4, 10, 3), ".0123456543210.");
    EXPECT_EQ(Fluids::IsSourceBlock(At({1, 6})), NONE);

    Remove({0, 6});
    RunUntilStill();
    EXPECT_EQ(Flow().GetBody(WATER, kLayer).GetTileCount(), 0u);
    // A flow that has stopped is not yet idle, so it gets another minute to wind down.
    Run(60s);
    EXPECT_TRUE(Flow().IsIdle());
}

TEST_F(FlowTest, NeitherFallsNorSpreadsOnTheBottomRow) {
    Pour(WATER, {0, -3});
    // No floor is built here; the world's last row has to stop the water by itself.
    const int bottom = GetWorld().links.lighting->GetBottomRow();
    RunUntilStill();
    EXPECT_EQ(Row(-2, 2, bottom), "..6..");
    EXPECT_EQ(Row(-2, 2, bottom - 1), ".....");
}

TEST_F(FlowTest, FollowsBlocksThatComeAndGo) {
    BuildFloor(-8, 8, 5);
    BuildFloor(-8, 8, 3);
    Pour(WATER, {0, 6});
    RunUntilStill();

    // The new block cuts the left arm off from its source, so everything beyond it must dry up.
    // The gap at x = 2 turns the right arm downwards, where it starts again at 6.
    Build({-2, 6});
    Remove({2, 5});
    RunUntilStill();
    EXPECT_EQ(Row(-4, 4, 6), "..#5654..");
    EXPECT_EQ(Row(0, 4, 4), "45654");
}

TEST_F(FlowTest, TwoFlowsThatMeetLevelComeToRest) {
    BuildFloor(-8, 14, 5);
    Pour(WATER, {0, 6});
    Pour(WATER, {5, 6});
    RunUntilStill();
    // Levels 4 and 4 meet in the middle. Neither can raise the other, so the flow must come to
    // rest rather than pass updates back and forth.
    EXPECT_EQ(Row(0, 5, 6), "654456");
}

TEST_F(FlowTest, WaterButNotLavaSpringsBetweenTwoSources) {
    // Two walled troughs, water below and lava above, each with sources at x = 0 and x = 2 and a
    // gap at x = 1 between them.
    for (auto [type, y] : {std::pair{WATER, 6}, {LAVA, 9}}) {
        BuildFloor(-1, 3, y - 1);
        for (int x : {-1, 3}) Build({x, y});
        for (int x : {0, 2}) Pour(type, {x, y});
    }
    RunUntilStill();
    EXPECT_EQ(Fluids::IsSourceBlock(At({1, 6})), WATER);
    EXPECT_EQ(Fluids::IsSourceBlock(At({1, 9})), NONE);

    // The sprung source is no different from a poured one: once removed, it springs again from the
    // same two neighbours.
    Remove({1, 6});
    RunUntilStill();
    EXPECT_EQ(Fluids::IsSourceBlock(At({1, 6})), WATER);
}

TEST_F(FlowTest, LavaThatMeetsWaterHardens) {
    // A reference, so it follows the count as it grows during the test.
    const int& generated = CountTracked("Cobble Generated");
    BuildFloor(-1, 9, 5);
    for (int x : {-1, 4, 6, 8}) Build({x, 6});
    Pour(LAVA, {3, 6});
    Pour(LAVA, {7, 6});
    RunUntilStill();
    // The water lands at the far end of the lava's flow and meets flowing lava at x = 1, which
    // becomes Stone and counts.
    Pour(WATER, {0, 6});
    RunUntilStill();
    EXPECT_EQ(NameAt(At({1, 6})), "Stone");
    EXPECT_EQ(generated, 1);

    // This water falls on the lava source itself, which becomes Blackglass and leaves the count at
    // 1.
    Pour(WATER, {7, 8});
    RunUntilStill();
    EXPECT_EQ(NameAt(At({7, 6})), "Blackglass");
    EXPECT_EQ(generated, 1);
}

// At night, where nothing else shines, the lava at the end of a flow is as bright as its source.
TEST_F(FlowTest, FlowingLavaShinesLikeItsSource) {
    const LightController& light = *LightController::instance;
    const Cell end{6, 6};
    BuildFloor(-8, 8, 5);
    WeatherManager::instance->SetTime(0);
    Run(0.1s);
    // Measured before any lava is poured. An empty level compares as less than any number, so the
    // check below holds for it too.
    const std::optional<int> dark = light.GetLightLevel(end);

    Pour(LAVA, {0, 6});
    RunUntilStill();
    ASSERT_EQ(Row(end.x, end.x, end.y, LAVA), "0");
    // Waiting for the flow has moved the clock on, so night is set again before measuring.
    WeatherManager::instance->SetTime(0);
    Run(0.1s);
    EXPECT_GT(light.GetLightLevel(end), dark);
    EXPECT_EQ(light.GetLightLevel(end), light.GetLightLevel({0, 6}));
}

// Water of the player's own layer is drawn over the player, who wades in it; that of other layers behind.
TEST_F(FlowTest, ThePlayerWadesInTheWaterOfItsOwnLayerOnly) {
    const std::vector<std::uint64_t> body = PlayerSortKeys();
    ASSERT_FALSE(body.empty());

    // The floor of the world lies on the player's layer alone.
    BuildFloor(7, 9, 1);
    for (int layer : {kMainLayer, kLayer}) {
        const Site source{{8, 2}, layer};
        Place("WaterBlock", source);
        Run(0.5s);
        // The flowing cell beside the source is checked too, as its tile comes from the flow and
        // not from Place.
        for (Site site : {source, source.Toward(FacingDirect::LEFT)}) {
            const Tile* tile = GetWorld().GetTile(site);
            ASSERT_TRUE(tile && NameAt(site) == "WaterBlock") << "on layer " << layer;
            const std::uint64_t water = tile->renderer->GetSortKey();
            // The player is made of several sprites. The water must lie above or below all of
            // them, never between two.
            EXPECT_EQ(water > std::ranges::max(body), layer == kMainLayer) << "on layer " << layer;
            EXPECT_EQ(water < std::ranges::min(body), layer != kMainLayer) << "on layer " << layer;
        }
    }
}

TEST_F(FlowTest, OnlySourcesAreSavedAndTheFlowGrowsBackWhileSettling) {
    BuildFloor(-8, 8, 5);
    Pour(LAVA, {0, 6});
    RunUntilStill();
    const std::string before = Row(-7, 7, 6, LAVA);

    // Stops short of settling, so the source is seen alone before the flow has grown back.
    SaveAndBeginReload();
    EXPECT_EQ(Row(-1, 1, 6, LAVA), ".6.");
    EXPECT_TRUE(Flow().IsSettingUp());
    Run(1.2s);
    EXPECT_FALSE(Flow().IsSettingUp());
    EXPECT_EQ(Row(-7, 7, 6, LAVA), before);
}

class RandomFlowTest : public FlowTest, public testing::WithParamInterface<unsigned> {
protected:
    static void ExpectFlowAndGridAgree() {
        for (LiquidType type : {WATER, LAVA}) {
            const LiquidBody& body = Flow().GetBody(type, kLayer);
            std::size_t inGrid = 0;
            for (const auto& [cell, tile] : GetWorld().GetLayer(kLayer)) {
                if (Fluids::IsLiquidBlock(At(cell)) != type) continue;
                ++inGrid;
                ASSERT_TRUE(body.Find(cell));
            }
            // Each liquid tile of the grid was found in the body, so equal counts also rule out
            // entries in the body that have no tile.
            ASSERT_EQ(body.GetTileCount(), inGrid);
        }
    }

    // Returns one cell by value, so the caller can remove it without disturbing a loop over the
    // layer.
    static std::optional<Cell> FindSource() {
        for (const auto& [cell, tile] : GetWorld().GetLayer(kLayer)) {
            if (Fluids::IsSourceBlock(At(cell)) != NONE) return cell;
        }
        return std::nullopt;
    }
};

TEST_P(RandomFlowTest, StaysInStepWithTheGridAndDriesUp) {
    Dice dice(GetParam());
    BuildFloor(-1, 14, 2);
    for (int step = 0; step < 400; ++step) {
        const Cell cell{dice.Below(14), 3 + dice.Below(7)};
        const int action = dice.Below(10);
        if (action < 4) {
            Remove(cell);
        } else if (action < 8) {
            Build(cell);
        } else {
            Pour(dice.Below(3) == 0 ? LAVA : WATER, cell);
        }
        // May be no frames at all, so several edits can fall between two updates of the flow.
        driver->RunFrames(dice.Below(25));
        // A fatal failure inside a helper leaves only that helper; the wrapper makes it end this
        // test as well.
        ASSERT_NO_FATAL_FAILURE(ExpectFlowAndGridAgree());
    }
    ASSERT_NO_FATAL_FAILURE(RunUntilStill());

    while (const std::optional<Cell> source = FindSource()) Remove(*source);
    // No frame ran while the sources were being removed, so none could spring anew between two
    // others and the loop was sure to end.
    RunUntilStill();
    ExpectFlowAndGridAgree();
    for (LiquidType type : {WATER, LAVA}) EXPECT_EQ(Flow().GetBody(type, kLayer).GetTileCount(), 0u);
}

// Fixed seeds, so a failing run can be repeated exactly.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomFlowTest, testing::Values(1u, 2u, 195u, 566u, 577u));

}  // namespace

}  // namespace brindlecot
