/*
 * Builds item, liquid and power networks on two layers and checks what comes out of them.
 * FactoryTest adds helpers that act as a player does, through the toolbar, the layer switch and
 * taps. One test builds a sorting line that way and another places its liquid line directly.
 * RandomNetworkTest makes 1500 random steps and keeps its own tally of units and energy, which the
 * world must match after each.
 */
#include "core/interfaces/IElectrical.h"
#include "core/interfaces/LiquidExchange.h"
#include "support/Dice.h"
#include "support/PipeTest.h"
#include "ui/hud/UIManager.h"

namespace brindlecot {

namespace {

using enum FacingDirect;

class FactoryTest : public PipeTest {
protected:
    static Site Main(int x, int y) { return {{x, y}, kMainLayer}; }
    static Site Behind(int x, int y) { return {{x, y}, kMainLayer + 1}; }

    // The layer is chosen before the tap, because the tap itself names just a cell.
    void Touch(std::string_view itemName, Site site, int amount = 1) {
        Hold(itemName, amount);
        UIManager::instance->ChangeLayer(LayerIndex(site.layer));
        driver->Tap(site.cell);
        Settle();
    }

    // Taps with the cargo in hand, so that the block's window opens while the stack lies in
    // toolbar.0, ready to drag. The window is closed at the end so that the next tap reaches the
    // world again.
    void Load(Site site, std::string_view itemName, int amount, const char* slot = "window.0") {
        Touch(itemName, site, amount);
        driver->Drag("toolbar.0", slot);
        driver->Tap("inventory.close");
    }

    /// As Face, but with the wrench in the player's hand.
    void Point(Site site, FacingDirect side) {
        // Each touch turns the block further; the bound stops the loop if the wanted side never
        // comes up.
        for (std::size_t turns = 0; FacingAt(site) != side && turns < kAllSides.size(); ++turns)
            Touch("Wrench", site);
        // A fatal failure leaves this helper alone, and the calling test runs on.
        ASSERT_EQ(FacingAt(site), side);
    }
};

TEST_F(FactoryTest, BuiltByTouchItSortsItsProductsAcrossLayersAndSurvivesAReload) {
    // Goods run left to right along y = 1: chest at x = -6, extracting pipe, crusher, extracting
    // pipe, filter pipe at -2, chest at -1, with another chest at the filter's back. Power goes
    // from the generator to the battery behind it at (-5, 3), then through the cables at x = -4
    // down to the crusher.
    const std::pair<const char*, Site> plan[] = {{"Oak Chest", Behind(-6, 1)},
                                                 {"Basic Extracting Pipe", Behind(-5, 1)},
                                                 {"Basic Crusher", Behind(-4, 1)},
                                                 {"Basic Extracting Pipe", Behind(-3, 1)},
                                                 {"Basic Filter Pipe", Behind(-2, 1)},
                                                 {"Oak Chest", Behind(-1, 1)},
                                                 {"Oak Chest", Behind(-2, 1).Toward(BACK)},
                                                 {"Basic Cable", Behind(-4, 2)},
                                                 {"Basic Cable", Behind(-4, 3)},
                                                 {"Basic Battery", Behind(-5, 3)},
                                                 {"Basic Fuel Generator", Main(-5, 3)}};
    for (const auto& [name, site] : plan) {
        Touch(name, site);
        ASSERT_EQ(NameAt(site), name);
    }
    Point(Behind(-5, 1), RIGHT);
    Point(Behind(-3, 1), RIGHT);
    // Sends Gravel out at the back of the filter pipe. Five Stone should thus end as five Gravel
    // in the rear chest, while four Sand become four Rock Flour, which the filter does not name,
    // and go on to the right.
    Load(Behind(-2, 1), "Gravel", 1, "filter.BACK.0");
    Load(Behind(-6, 1), "Stone", 5);
    Load(Behind(-6, 1), "Sand", 4, "window.1");
    Load(Main(-5, 3), "Coal", 1);

    Run(20s);
    // Whatever is still under way after 20 seconds has to be carried over by the save for the
    // counts below to come out whole.
    SaveAndReload();
    Run(50s);
    EXPECT_THAT(StacksIn(BlockAt<IIntemOutput>(Behind(-2, 1).Toward(BACK)).GetItems()),
                testing::ElementsAre(Stack("Gravel", 5)));
    EXPECT_THAT(StacksIn(BlockAt<IIntemOutput>(Behind(-1, 1)).GetItems()),
                testing::ElementsAre(Stack("Rock Flour", 4)));
}

TEST_F(FactoryTest, ACrucibleFeedsAThermalGeneratorAndAPumpAnOreWasher) {
    int x = 0;
    // x grows with each block: the crucible lands at 1, the extracting pipe at 2, the generator at
    // 4 and its battery at 5. Water fills 7 to 9 between the stones at 6 and 10, and the pump,
    // tank and washer stand in a column over the middle of it, at x = 8.
    for (const char* name : {"Creative Battery", "Ultimate Electric Crucible", "Extracting Liquid Pipe",
                             "Liquid Pipe", "Basic Thermal Generator", "Basic Battery", "Stone", "WaterBlock",
                             "WaterBlock", "WaterBlock", "Stone"})
        Place(name, Main(x++, 2));
    for (const auto& [name, y] : {std::pair{"Pump", 3}, {"Tank", 4}, {"Ore Washer", 5}})
        Place(name, Main(8, y));
    Settle();
    ASSERT_TRUE(Face(Main(2, 2), RIGHT));
    ASSERT_TRUE(Face(Main(8, 3), UP));
    ASSERT_TRUE(Fill(Main(1, 2), "Stone", 2));
    ASSERT_TRUE(Fill(Main(8, 5), "Rock Flour", 3));

    Run(60s);
    EXPECT_GT(BlockAt<IElectrical>(Main(5, 2)).CurrentEnergy(), 1000);
    EXPECT_EQ(CountAt(Main(8, 5), "Clay"), 3);
    EXPECT_GT(BlockAt<ILiquid>(Main(8, 4)).CurrentLiquid(), 10'000);
}

class RandomNetworkTest : public FactoryTest {
protected:
    // One of 4 * 3 * 2 = 24 sites, few enough that neighbours are common and networks keep forming
    // and breaking. The braces fix the order of the three rolls.
    Site AnySite() { return {{5 + dice.Below(4), 3 + dice.Below(3)}, kMainLayer + dice.Below(2)}; }

    template <class Visit>
    static void ForEachBlock(Visit visit) {
        for (int layer : {kMainLayer, kMainLayer + 1}) {
            for (const auto& [cell, tile] : GetWorld().GetLayer(layer)) visit(tile.behaviour);
        }
    }

    static float TotalEnergy() {
        float total = 0;
        ForEachBlock([&](BlockComponent* block) {
            // A cast from null gives null, so tiles without a behaviour are passed over like
            // blocks that hold no energy.
            if (const auto* holder = dynamic_cast<IElectrical*>(block)) total += holder->CurrentEnergy();
        });
        return total;
    }

    // Counts from the records of the active save, not from the live blocks, so a record that lags
    // behind shows up as well. A negative quantity counts as zero and cannot hide units elsewhere.
    static int TotalUnits() {
        int total = 0;
        const auto add = [&](const auto& slots) {
            for (const auto& slot : slots) total += std::max(slot.quantity, 0);
        };
        for (int layer : {kMainLayer, kMainLayer + 1}) {
            for (const auto& [cell, chest] : ActiveSave().savableBlocks.containerDictionary[layer])
                add(chest.items);
            for (const auto& [cell, pipe] : ActiveSave().savableBlocks.itemTransferDictionary[layer])
                add(pipe.storedItems);
        }
        return total;
    }

    /// Returns how many units fell out.
    int Replace(Site site, std::string_view blockName) {
        // Bone and Flint are the goods this test feeds in. Those already on the ground are in both
        // counts and cancel out.
        const auto lying = [] { return CountDropped("Bone") + CountDropped("Flint"); };
        const int before = lying();
        Place(blockName, site);
        driver->RunFrames(1);
        return lying() - before;
    }

    Dice dice{5};
};

TEST_F(RandomNetworkTest, LosesNoUnitAndMakesNoEnergy) {
    constexpr std::string_view kBlocks[] = {
        "Oak Chest",          "Basic Item Pipe",  "Elite Extracting Pipe", "Basic Extracting Pipe",
        "Basic One-Way Pipe", "Basic Split Pipe", "Basic Filter Pipe",     "Hopper",
        "Basic Cable",        "Elite Cable",      "Basic Battery"};
    int units = 0;
    for (int step = 1; step <= 1500; ++step) {
        const Site site = AnySite();
        const int action = dice.Below(10);
        float energy = TotalEnergy();
        // Rolls 0 and 1 replace the block, as does an empty site on any roll. Rolls 2 to 4 try an
        // interaction first, 2 with a stick and the others with the wrench. A block that the
        // chosen branch does not suit is offered items, or else energy.
        if (action < 2 || NameAt(site).empty()) {
            units -= Replace(site, dice.Pick(kBlocks));
            // A replaced block takes its charge with it, so the expected sum is read afresh.
            energy = TotalEnergy();
        } else if (auto* handler = GetWorld().FindBehaviour<IInteractable>(site); handler && action < 5) {
            std::ignore = handler->Interact(Item(action == 2 ? "Stick" : "Wrench"), 0);
        } else if (auto* input = GetWorld().FindBehaviour<IItemInput>(site)) {
            const ItemBase& item = Item(dice.Below(2) == 0 ? "Bone" : "Flint");
            // Offers 0 to 5 units and tallies the accepted ones, so a full block does not upset
            // the count.
            for (int unit = dice.Below(6); unit > 0; --unit) units += input->AddItem(item, NULL_, 0) ? 1 : 0;
        } else if (auto* holder = GetWorld().FindBehaviour<IElectrical>(site)) {
            energy += holder->AddEnergy(static_cast<float>(dice.Below(300)));
        }
        driver->RunFrames(dice.Below(30));
        if (step % 250 == 0) SaveAndReload();
        ASSERT_EQ(TotalUnits(), units) << "step " << step;
        // Exact equality of floats needs sums that do not round, such as whole numbers below 2^24.
        ASSERT_EQ(TotalEnergy(), energy) << "step " << step;
    }
    EXPECT_GT(units, 0);
}

}  // namespace

}  // namespace brindlecot
