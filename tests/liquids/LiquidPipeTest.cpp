
/*
 * Checks how liquid moves through tanks, pipes, extractors, pumps and the machines they feed. Most
 * layouts are a single row built by Line, with liquid either pushed in through AddLiquid or
 * written straight into the saved records. The cases then let time pass and read amounts, types
 * and sprites back. A random run at the end keeps its own tally of each liquid and compares it
 * with the sum of the records.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "liquids/Pump.h"
#include "support/Dice.h"
#include "support/PipeTest.h"
#include "world/Fluids.h"

namespace brindlecot {

namespace {

using enum LiquidType;
using enum FacingDirect;

/// Takes all it is offered without ever filling up, and notes the order in which it was served.
class Sink final : public BlockComponent, public ILiquid {
public:
    explicit Sink(std::vector<float>& served) : served(served) {}

    // Never full and always at 0, so two sinks look the same to whoever serves them and nothing
    // but the turn decides between them.
    bool IsFull() const override { return false; }
    float AddLiquid(float availableLiquid, LiquidType /*liquidType*/) override {
        // The x position serves as the sink's name in the list.
        served.push_back(GetPosition().x);
        return availableLiquid;
    }
    float CurrentLiquid() const override { return 0; }
    int GetPriority() const override { return 0; }
    LiquidType GetLiquidType() const override { return NONE; }
    bool IsLiquidsEmpty() const override { return true; }

private:
    std::vector<float>& served;
};

class LiquidPipeTest : public PipeTest {
protected:
    static BaseLiquidTransfer& Pipe(Cell cell) { return BlockAt<BaseLiquidTransfer>(cell); }

    /// Left to right from x = 0 along row 2; whatever turns points to the right.
    void Line(std::initializer_list<std::string_view> names) {
        int x = 0;
        for (std::string_view name : names) Place(name, Cell{x++, 2});
        Settle();
        for (Cell cell{0, 2}; cell.x < x; ++cell.x) {
            if (GetWorld().FindBehaviour<ExportLiquidPipe>({cell})) {
                EXPECT_TRUE(Face({cell}, RIGHT));
            }
        }
    }
};

TEST_F(LiquidPipeTest, TakesOneTypeAtALimitedRateAndShowsIt) {
    Line({"Tank"});
    BaseLiquidTransfer& tank = Pipe({0, 2});
    const Sprite* dry = tank.GetRenderer().GetSprite();
    // A tank accepts 1000 at first and then nothing, though it is far from full. After 1.6 s it
    // accepts again, but no lava while it holds water.
    EXPECT_EQ(tank.AddLiquid(1200, WATER), 1000);
    EXPECT_EQ(tank.AddLiquid(100, WATER), 0);
    EXPECT_NE(tank.GetRenderer().GetSprite(), dry);
    Run(1.6s);
    EXPECT_EQ(tank.AddLiquid(100, LAVA), 0);
    EXPECT_EQ(tank.AddLiquid(2.5f, WATER), 2.5f);

    SaveAndReload();
    BlockAt<IInteractable>(Cell{0, 2}).Interact(Item("Dirt"), 0);
    driver->RunFrames(2);
    // The tank holds 1002.5. Halves are rounded to the even number, so 1002.5 shows as 1002, 1.5
    // and 2.5 both show as 2, and 2.6 shows as 3.
    EXPECT_EQ(TextOf("window.liquid"), "1002/16000MB");
    EXPECT_EQ(Pipe({0, 2}).GetLiquidType(), WATER);
    // A reference into the live record: the open window shows a value written here after one
    // frame.
    float& stored = RecordAt(ActiveSave().savableBlocks.baseLiquidDictionary, Site{{0, 2}}).totalLiquid;
    for (const auto& [liquid, shown] :
         {std::pair{1.5f, "2/16000MB"}, {2.5f, "2/16000MB"}, {2.6f, "3/16000MB"}}) {
        stored = liquid;
        driver->RunFrames(1);
        EXPECT_EQ(TextOf("window.liquid"), shown);
    }
}

// Only a push that finds the pipe empty lets it forget what it held.
TEST_F(LiquidPipeTest, APipeThatHasPassedOnAllItsWaterTakesLava) {
    Line({"Liquid Pipe", "Extracting Liquid Pipe"});
    const Sprite* dry = Pipe({0, 2}).GetRenderer().GetSprite();
    ASSERT_EQ(Pipe({0, 2}).AddLiquid(100, WATER), 100);
    Run(1.6s);
    ASSERT_EQ(Pipe({1, 2}).CurrentLiquid(), 100);
    // The extractor has emptied the pipe by now, but the pipe still counts as holding water until
    // a later push finds nothing in it. This wait gives it time for that push.
    Run(1.6s);
    EXPECT_EQ(Pipe({0, 2}).GetRenderer().GetSprite(), dry);
    EXPECT_EQ(Pipe({0, 2}).AddLiquid(100, LAVA), 100);
}

// The one served first last time counts as holding more, so that receivers alike take turns at the head.
TEST_F(LiquidPipeTest, ReceiversAlikeTakeTurns) {
    std::vector<float> served;
    for (int x : {4, 6}) {
        Place("Dirt", Cell{x, 5});
        // The sinks sit on plain Dirt blocks on either side of the tank, so both are reached in
        // the same way.
        GetWorld().AddBehaviour<Sink>({{x, 5}}, served);
    }
    Place("Tank", Cell{5, 5});
    Settle();
    ASSERT_EQ(Pipe({5, 5}).AddLiquid(1000, WATER), 1000);
    // Written into the record, past the limit on a single push, so that the tank has enough for
    // several rounds.
    RecordAt(ActiveSave().savableBlocks.baseLiquidDictionary, Site{{5, 5}}).totalLiquid = 8000;
    Run(7s);
    // The first four servings are enough. Had there been fewer, zeros would fill the list and fail
    // the comparison.
    served.resize(4);
    EXPECT_THAT(served, testing::ElementsAre(6, 4, 6, 4));
}

TEST_F(LiquidPipeTest, APipeJoinsOnlyNeighboursThatHoldItsLiquidOrNone) {
    for (int y : {2, 3, 4}) Place("Liquid Pipe", Cell{0, y});
    Settle();
    const auto& sprites = Item("Liquid Pipe").As<LiquidTransferBase>()->altSprites;
    const auto shown = [] { return Pipe({0, 3}).GetRenderer().GetSprite(); };
    ASSERT_EQ(Pipe({0, 3}).AddLiquid(100, WATER), 100);
    // Both neighbours are dry, so the middle pipe joins two of them. Once the upper one holds
    // lava, a single join is left and the index drops from 2 to 1.
    EXPECT_EQ(shown(), sprites[ConnectionKey::kSpritesPerLook + 2]);
    ASSERT_EQ(Pipe({0, 4}).AddLiquid(100, LAVA), 100);
    // No frame has run since the neighbour took its lava, so the pipe is made to look at its
    // neighbours again.
    Pipe({0, 3}).UpdateSelf();
    EXPECT_EQ(shown(), sprites[ConnectionKey::kSpritesPerLook + 1]);
}

TEST_F(LiquidPipeTest, APumpOnEndlessWaterFillsATank) {
    // Gives the cell behind the pump a second water neighbour besides {0, 2}. With two of them the
    // pumped cell stays water and the supply has no end.
    Place("WaterBlock", Cell{1, 3});
    Line({"WaterBlock", "WaterBlock", "Pump", "Tank"});
    Run(45s);
    EXPECT_TRUE(Pipe({3, 2}).IsFull());
    EXPECT_EQ(NameAt(Cell{1, 2}), "WaterBlock");
}

TEST_F(LiquidPipeTest, APumpUsesUpLavaButLeavesItWhileItHoldsWater) {
    Line({"Stone", "Stone", "Pump"});
    ASSERT_EQ(Pipe({2, 2}).AddLiquid(100, WATER), 100);
    Place("LavaBlock", Cell{1, 2});
    Run(5s);
    EXPECT_EQ(NameAt(Cell{1, 2}), "LavaBlock");

    // Asking for 500 gives the 100 that are there and leaves the pump empty, which frees it to
    // take lava. One lava block then yields 1000 and is gone.
    EXPECT_EQ(BlockAt<Pump>(Cell{2, 2}).TakeLiquid(500), 100);
    Run(2s);
    EXPECT_EQ(NameAt(Cell{1, 2}), "");
    EXPECT_EQ(Pipe({2, 2}).CurrentLiquid(), 1000);
    EXPECT_EQ(Pipe({2, 2}).GetLiquidType(), LAVA);
}

TEST_F(LiquidPipeTest, APumpUsesUpWaterWithOnlyOneWaterNeighbourAndLeavesFlowingWater) {
    // Keeps the first source from flowing off to the left.
    Place("Stone", Cell{-1, 2});
    Line({"WaterBlock", "WaterBlock", "Pump"});
    // The second pump stands two cells from this source, so the cell behind it holds flowing
    // water, which it must not draw.
    Place("WaterBlock", Cell{6, 2});
    Place("Pump", Cell{8, 2});
    Settle();
    ASSERT_TRUE(Face({{8, 2}}, RIGHT));
    Run(4s);
    // Asks for a source rather than for a name, since the water left at {0, 2} can flow back into
    // the emptied cell.
    EXPECT_EQ(Fluids::IsSourceBlock(Site{{1, 2}}), NONE);
    EXPECT_EQ(Pipe({2, 2}).CurrentLiquid(), 1000);
    EXPECT_EQ(Fluids::IsLiquidBlock(Site{{7, 2}}), WATER);
    EXPECT_EQ(Pipe({8, 2}).CurrentLiquid(), 0);
}

TEST_F(LiquidPipeTest, AnExtractorPullsFromAPumpBesideItAndKeepsItsFacing) {
    Line({"Pump", "Extracting Liquid Pipe", "Tank"});
    // Turned away from the extractor, the pump cannot push into it, so whatever reaches the tank
    // was pulled.
    ASSERT_TRUE(Face({{0, 2}}, UP));
    SaveAndReload();
    Run(3s);
    ASSERT_EQ(Pipe({0, 2}).AddLiquid(1000, LAVA), 1000);
    Run(8s);
    EXPECT_EQ(Pipe({2, 2}).CurrentLiquid(), 1000);
    EXPECT_TRUE(Pipe({0, 2}).IsLiquidsEmpty());

    const float rotation = Pipe({1, 2}).GetObject().GetRotation();
    for (int turn = 1; turn <= 4; ++turn) {
        Wrench({{1, 2}});
        // Each turn must change the rotation, and only the fourth brings it back to where it
        // began.
        EXPECT_EQ(Pipe({1, 2}).GetObject().GetRotation() == rotation, turn == 4);
    }
}

TEST_F(LiquidPipeTest, AnExtractorBetweenTwoCruciblesPullsOnlyFromTheOneItDoesNotFace) {
    Line({"Basic Electric Crucible", "Extracting Liquid Pipe", "Basic Electric Crucible"});
    // The two amounts differ, so the 300 found in the extractor can only have come from the
    // crucible behind it. The reload makes the machines start from these records.
    for (const auto& [x, lava] : {std::pair{0, 300}, std::pair{2, 1000}})
        RecordAt(ActiveSave().savableBlocks.waterMachineDictionary, Site{{x, 2}}).liquidStored = lava;
    SaveAndReload();
    Run(5s);
    EXPECT_EQ(Pipe({1, 2}).CurrentLiquid(), 300);
    EXPECT_EQ(RecordAt(ActiveSave().savableBlocks.waterMachineDictionary, Site{{2, 2}}).liquidStored, 1000);
}

TEST_F(LiquidPipeTest, ALoadedPipeGoesOnFeedingAGenerator) {
    Line({"Liquid Pipe", "Basic Thermal Generator"});
    ASSERT_EQ(Pipe({0, 2}).AddLiquid(500, LAVA), 500);
    // Nothing is pushed in after the load, so the pipe has to start passing on its lava
    // unprompted.
    SaveAndReload();
    Run(2s);
    EXPECT_EQ(Pipe({0, 2}).CurrentLiquid(), 0);
}

TEST_F(LiquidPipeTest, LiquidIsNeitherMadeNorLost) {
    constexpr std::string_view kNames[] = {"Liquid Pipe", "Liquid Pipe", "Extracting Liquid Pipe", "Pump",
                                           "Tank"};
    Dice dice(7);
    const auto held = [](LiquidType type) {
        float sum = 0;
        // Sums the records instead of asking the pipes, so liquid left behind in the record of a
        // replaced pipe would show up.
        for (const auto& [cell, record] : ActiveSave().savableBlocks.baseLiquidDictionary[kMainLayer])
            sum += record.liquidTypeStored == type ? record.totalLiquid : 0;
        return sum;
    };

    // The entry for NONE takes the subtraction when an empty pipe is replaced, and must stay at 0.
    std::map<LiquidType, float> expected{{WATER, 0}, {LAVA, 0}, {NONE, 0}};
    for (int step = 1; step <= 600; ++step) {
        const Site site{{dice.Below(5), 2 + dice.Below(4)}};
        auto* pipe = GetWorld().FindBehaviour<BaseLiquidTransfer>(site);
        const int action = dice.Below(10);
        if (!pipe || action == 0) {
            // Replacing a pipe destroys what it holds, so that amount leaves the tally before
            // Place runs.
            if (pipe) expected[pipe->GetLiquidType()] -= pipe->CurrentLiquid();
            Place(dice.Pick(kNames), site);
        } else if (action < 3 && GetWorld().FindBehaviour<ExportLiquidPipe>(site)) {
            Wrench(site);
        } else {
            const LiquidType type = dice.Below(2) == 0 ? LAVA : WATER;
            // Counts what the pipe accepted, which may be less than was offered, or nothing if it
            // holds the other type.
            expected[type] += pipe->AddLiquid(static_cast<float>(dice.Below(400)), type);
        }
        driver->RunFrames(dice.Below(40));
        if (step % 200 == 0) SaveAndReload();
        for (const auto& [type, amount] : expected) ASSERT_EQ(held(type), amount) << "step " << step;
    }
    // Guards against a run in which hardly anything was accepted and the sums agreed at zero.
    EXPECT_GT(expected[WATER] + expected[LAVA], 0);
}

}  // namespace

}  // namespace brindlecot
