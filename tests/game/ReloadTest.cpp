/*
 * Fills a world with working blocks and checks that a save keeps their state. The constructor
 * gives each block its own plot and supplies it. One test then describes the blocks, reloads and
 * compares at twenty moments; the other compares the file of an explicit save with the one written
 * on quitting.
 */
#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "core/interfaces/IElectrical.h"
#include "core/interfaces/LiquidExchange.h"
#include "engine/platform/Files.h"
#include "machines/BaseMachine.h"
#include "support/GameTest.h"
#include "world/Placement.h"

namespace brindlecot {

namespace {

/// One of every block but fluids and plants, each alone on a plot of dirt and given whatever it will take.
class ReloadTest : public FlatWorldTest {
protected:
    ReloadTest() {
        for (const ItemBase* item : GetData().ReturnAllItems()) {
            if (!Placement::IsPlaceable(*item) || item->itemType == ItemTypes::FLUIDS ||
                item->itemType == ItemTypes::PLANTS)
                continue;
            // Plots stand 20 to a row, 3 cells apart, with rows 4 apart, so that blocks do not
            // touch: number 23 goes to x = 3 * 3 = 9 and y = 20 + 4 = 24.
            const auto number = static_cast<int>(sites.size());
            const Site site = sites.emplace_back(Cell{number % 20 * 3, 20 + number / 20 * 4});
            Place(ItemNames::kDirt, site.Below());
            Place(item->itemName, site);
        }
        Settle();
        for (Site site : sites) Supply(site);
    }

    static void Supply(Site site) {
        const WorldManager& world = GetWorld();
        if (auto* machine = world.FindBehaviour<BaseMachine>(site);
            machine && machine->GetInputs().GetSize() > 0) {
            const MachineBase& kind = machine->GetMachineBase();
            // The slots are set directly, so ItemsUpdated has to tell the machine about them
            // afterwards. A negative fuelSlot means that there is none.
            if (!kind.recipes.empty())
                machine->GetInputs().Set(0, {kind.recipes.back().recipeItems.front().item, 40, 0});
            if (kind.fuelSlot >= 0) machine->GetInputs().Set(kind.fuelSlot, Units("Stick", 40));
            machine->ItemsUpdated();
        } else if (auto* input = world.FindBehaviour<IItemInput>(site)) {
            // Refusals do not matter, because the test compares with what the block holds, not
            // with what it was offered.
            for (int unit = 0; unit < 9; ++unit)
                std::ignore = input->AddItem(Item("Stick"), FacingDirect::NULL_, 0);
        }
        if (auto* holder = world.FindBehaviour<IElectrical>(site)) std::ignore = holder->AddEnergy(5000);
        // A tank that already holds a liquid gets more of the same kind, and an empty one gets
        // water.
        if (auto* tank = world.FindBehaviour<ILiquid>(site))
            std::ignore =
                tank->AddLiquid(3000, tank->IsLiquidsEmpty() ? LiquidType::WATER : tank->GetLiquidType());
    }

    static std::string DescribeStores(Site site) {
        const WorldManager& world = GetWorld();
        std::string text = NameAt(site);
        const auto addStacks = [&](std::span<const ItemAndAmount> slots) {
            for (const ItemAndAmount& stack : slots)
                text += fmt::format(", {} {}", stack.amount, stack.item->itemName);
        };
        if (auto* machine = world.FindBehaviour<BaseMachine>(site))
            addStacks(machine->GetInputs().GetItems());
        if (auto* output = world.FindBehaviour<IIntemOutput>(site)) addStacks(output->GetItems());
        // The default format of a float is the shortest text that reads back as the same value, so
        // even a tiny change shows.
        if (auto* holder = world.FindBehaviour<IElectrical>(site))
            text += fmt::format(", {} BF", holder->CurrentEnergy());
        if (auto* tank = world.FindBehaviour<ILiquid>(site))
            text += fmt::format(", {} MB", tank->CurrentLiquid());
        return text;
    }

    // Zero stands for an idle machine and for a block that is no machine.
    static float TimeLeftAt(Site site) {
        const auto* machine = GetWorld().FindBehaviour<BaseMachine>(site);
        return machine && machine->GetCycle().IsRunning() ? machine->GetCycle().GetTimeLeft() : 0;
    }

    // Filled once by the constructor; the reload test pairs its descriptions with these by index.
    std::vector<Site> sites;
};

TEST_F(ReloadTest, KeepsEveryUnitStoreAndTimeLeftAtAnyMoment) {
    // The clock runs on while the blocks are set up, and may end a job.
    constexpr auto kSetUpTime = static_cast<float>(kSetUpDelay.count());
    constexpr float kFewFrames = 0.05f;
    int busyMachinesSeen = 0;
    for (int round = 0; round < 20; ++round) {
        // Runs 7 frames, then 18, up to 216, so that the saves catch the jobs at varied points.
        driver->RunFrames(7 + 11 * round);
        std::vector<std::pair<std::string, float>> before;
        for (Site site : sites) before.emplace_back(DescribeStores(site), TimeLeftAt(site));
        SaveAndReload();

        for (std::size_t i = 0; i < sites.size(); ++i) {
            const auto& [stores, timeLeft] = before[i];
            // If set-up took 0.1 seconds, a job with 0.12 left would be skipped, as it may finish
            // and change its stores before the comparison. One with 2 left should come back with
            // about 1.9, and an idle machine with 0.
            if (timeLeft > 0 && timeLeft < kSetUpTime + kFewFrames) continue;
            busyMachinesSeen += timeLeft > 0 ? 1 : 0;
            ASSERT_EQ(DescribeStores(sites[i]), stores) << "round " << round;
            ASSERT_NEAR(TimeLeftAt(sites[i]), std::max(timeLeft - kSetUpTime, 0.0f), kFewFrames)
                << stores << ", round " << round;
        }
    }
    // Without enough running machines the checks of time left would compare little but zeros.
    EXPECT_GT(busyMachinesSeen, 100);
}

// The app may quit with any block at work: the world is torn down around the last save.
TEST_F(ReloadTest, QuittingTheAppWritesTheWorldAsASaveDoes) {
    Run(3s);
    const std::filesystem::path file = config.dataFolder / kWorldName;
    EventManager::TriggerEvent(Events::kSaveGame);
    const auto saved = Files::Read(file);
    // With the saved file gone, whatever is found after quitting must have been written by the
    // quit itself.
    ASSERT_TRUE(saved && std::filesystem::remove(file));
    driver->Quit();
    EXPECT_EQ(Files::Read(file), saved);
}

}  // namespace

}  // namespace brindlecot
