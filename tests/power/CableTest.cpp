#include "engine/graphics/SpriteRenderer.h"
#include "power/BasicBattery.h"
#include "support/GameTest.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;

/// Takes a set amount of every offer without ever filling up, and notes the order in which it was served.
class Sink final : public BlockComponent, public IElectrical {
public:
    Sink(std::vector<float>& served, float held, int priority, float appetite)
        : served(served), held(held), priority(priority), appetite(appetite) {}

    bool IsFull() const override { return appetite == 0; }
    float CurrentEnergy() const override { return held; }
    int GetPriority() const override { return priority; }
    // Notes the offer before deciding what to take, so a receiver that takes nothing would still
    // appear in the list if it were asked. The amount held stays as it was, which keeps the
    // ranking of the receivers constant through a test.
    float AddEnergy(float available) override {
        served.push_back(GetPosition().x);
        return std::min(available, appetite);
    }

private:
    std::vector<float>& served;
    float held;
    int priority;
    float appetite;
};

struct Receiver {
    float held = 0;
    int priority = 0;
    float appetite = 1e6;
};

class CableTest : public FlatWorldTest {
protected:
    static float EnergyAt(Site site) { return BlockAt<ElectricalBase>(site).CurrentEnergy(); }

    /// The columns of the first four receivers that a sender at x = 5 serves, with receivers at 4 and 6.
    std::vector<float> Serve(const char* sender, Receiver left, Receiver right) {
        StartFlatWorld();
        std::vector<float> served;
        for (const auto& [x, receiver] : {std::pair{4, left}, std::pair{6, right}}) {
            Place("Dirt", Cell{x, 5});
            GetWorld().AddBehaviour<Sink>({{x, 5}}, served, receiver.held, receiver.priority,
                                          receiver.appetite);
        }
        Place(sender, Cell{5, 5});
        Run(7s);
        // Cuts off later offers. If fewer than four came, the list is padded with 0, which is no
        // receiver's column, so the comparison fails.
        served.resize(4);
        return served;
    }
};

// The one served first last time counts as holding 200 BF more, so that receivers less than that apart take
// turns; a step of priority outweighs whatever an ordinary block holds.
TEST_F(CableTest, TheHighestPriorityThenTheEmptiestIsServedAndEqualsTakeTurns) {
    const char* battery = "Creative Battery";
    // With equal receivers 6 goes first, then counts as holding 200 and yields to 4, and so on.
    // Against 150 the 200 is enough to pass the turn over; against 250 it is not, so 4 is served
    // every time.
    EXPECT_THAT(Serve(battery, {}, {}), ElementsAre(6, 4, 6, 4));
    EXPECT_THAT(Serve(battery, {0}, {150}), ElementsAre(4, 6, 4, 6));
    EXPECT_THAT(Serve(battery, {0}, {250}), ElementsAre(4, 4, 4, 4));
    EXPECT_THAT(Serve(battery, {90'000, 1}, {0}), ElementsAre(4, 4, 4, 4));
    EXPECT_THAT(Serve(battery, {0, 5, 0}, {500}), ElementsAre(6, 6, 6, 6)) << "a full one is left out";
    // The left one has the higher priority but takes just 1 of each offer, so both columns are
    // noted every time, in order of priority.
    EXPECT_THAT(Serve(battery, {0, 5, 1}, {}), ElementsAre(4, 6, 4, 6)) << "the rest goes down the list";
    EXPECT_THAT(Serve("Basic Solar Panel", {}, {}), ElementsAre(4, 4, 4, 4)) << "generators take no turns";
}

TEST_F(CableTest, EnergyCrossesLayersIsConservedAndSurvivesAReload) {
    const Site sites[] = {{{4, 5}}, {{5, 5}}, {{5, 5}, kMainLayer + 1}, {{5, 6}, kMainLayer + 1}};
    // The batteries stand at the two ends, the first and last site, with a cable in each layer
    // between them.
    for (const Site& site : sites)
        Place(&site == sites || &site == &sites[3] ? "Basic Battery" : "Basic Cable", site);
    Settle();
    float given = 0;
    for (int i = 0; i < 10; ++i) {
        // AddEnergy returns what was accepted, and that is what gets summed. The run after it
        // gives the battery a new tick, and with it a new intake.
        given += BlockAt<ElectricalBase>(sites[0]).AddEnergy(1000);
        EXPECT_EQ(BlockAt<ElectricalBase>(sites[0]).AddEnergy(1000), 0) << "one tick's intake is used up";
        Run(1.5s);
    }
    Run(20s);
    SaveAndReload();

    float total = 0;
    for (Site site : sites) total += EnergyAt(site);
    EXPECT_EQ(total, given);
    EXPECT_TRUE(driver->WaitUntil([&] { return EnergyAt(sites[3]) > 0; }, 60));
}

TEST_F(CableTest, AnEmptyCableStopsAndAnOfferWakesAndLightsIt) {
    const Tile& tile = Place("Basic Cable", Cell{5, 5});
    Run(1.6s);
    EXPECT_TRUE(tile.behaviour->IsIdle());
    EXPECT_EQ(tile.renderer->GetSprite()->name, "basic_cable_0");
    EXPECT_EQ(BlockAt<ElectricalBase>(Cell{5, 5}).AddEnergy(10), 10);
    EXPECT_FALSE(tile.behaviour->IsIdle());
    // An unjoined cable shows look 0 while dark and look 6 once lit. The change comes with the
    // offer itself, before any time has passed.
    EXPECT_EQ(tile.renderer->GetSprite()->name, "basic_cable_6");
}

TEST_F(CableTest, ArmsPointAtExactlyTheJoinedNeighbours) {
    // Where each sprite of a look has its arms before it is turned.
    const std::vector<Cell> arms[] = {{},
                                      {{0, 1}},
                                      {{0, 1}, {0, -1}},
                                      {{0, 1}, {-1, 0}},
                                      {{0, 1}, {-1, 0}, {1, 0}},
                                      {{0, 1}, {-1, 0}, {1, 0}, {0, -1}}};
    for (int key = 0; key < 16; ++key) {
        // Each bit of key decides one side: key 5 is binary 0101 and joins sides 0 and 2. Four
        // cells between the crosses keep them from touching each other.
        const Site site{{key * 4, 10}};
        const Tile& tile = Place("Basic Cable", site);
        std::vector<Cell> joined;
        for (std::size_t side = 0; side < kFlatSides.size(); ++side) {
            const bool joins = key >> side & 1;
            Place(joins ? "Elite Cable" : "Dirt", site.Toward(kFlatSides[side]));
            if (joins) joined.push_back(site.Toward(kFlatSides[side]).cell);
        }

        std::vector<Cell> reached;
        // The last digit of the sprite name picks the row of arms, which works because these
        // cables are dark and stay within looks 0 to 5. ToWorld applies the tile's rotation, so
        // each arm ends up in the cell it really points at.
        for (Cell arm : arms[tile.renderer->GetSprite()->name.back() - '0'])
            reached.push_back(Cell::Nearest(tile.object->ToWorld(arm.Centre())));
        EXPECT_THAT(reached, testing::UnorderedElementsAreArray(joined)) << key;
    }
}

TEST_F(CableTest, ABatteryWindowOpensWhateverIsHeldAndRoundsHalvesToEven) {
    const Cell at{-1, 2};
    Place("Basic Battery", at);
    Settle();
    Hold("Dirt", 5);
    driver->Tap(at);
    Run(0.3s);
    EXPECT_EQ(Count("Dirt"), 5);
    EXPECT_EQ(TextOf("window.energy"), "0/10000BF");
    float& stored = RecordAt(ActiveSave().savableBlocks.baseElectricalDictionary, Site{at}).totalPower;
    for (const auto& [energy, shown] : {std::pair{234.5f, "234/10000BF"}, std::pair{235.5f, "236/10000BF"}}) {
        stored = energy;
        driver->RunFrames(1);
        EXPECT_EQ(TextOf("window.energy"), shown);
    }
}

TEST_F(CableTest, ACableJoinsBlocksThatDrawNoJoinsOfTheirOwnAndStaysJoinedWhenTheyGo) {
    const Tile& cable = Place("Basic Cable", Cell{5, 5});
    Place("Basic Electric Furnace", Cell{6, 5});
    const Tile& battery = Place("Basic Battery", Cell{5, 4});
    Settle();
    const auto look = [](const Tile& tile) {
        return fmt::format("{} {}", tile.renderer->GetSprite()->name, tile.object->GetRotation());
    };
    // Look 3 has its arms up and to the left; turned by 180 degrees they point down to the battery
    // and right to the furnace.
    EXPECT_EQ(look(cable), "basic_cable_3 180");
    EXPECT_EQ(look(battery), "basic_battery 0");
    GetWorld().RemoveTile(Site{Cell{6, 5}});
    Settle();
    EXPECT_EQ(look(cable), "basic_cable_3 180");
    Run(1.6s);
    EXPECT_EQ(look(battery), "basic_battery_0 0") << "an empty battery shows so from its first tick";
    EXPECT_GT(BlockAt<ElectricalBase>(Cell{5, 4}).AddEnergy(10), 0);
    EXPECT_EQ(look(battery), "basic_battery 0");
}

TEST_F(CableTest, ACreativeBatteryIsFullAgainAfterALoad) {
    Place("Creative Battery", Cell{4, 5});
    Place("Ultimate Battery", Cell{5, 5});
    Run(5s);
    EXPECT_FALSE(BlockAt<BasicBattery>(Cell{4, 5}).IsFull());
    SaveAndReload();
    EXPECT_TRUE(BlockAt<BasicBattery>(Cell{4, 5}).IsFull());
}

}  // namespace
}  // namespace brindlecot
