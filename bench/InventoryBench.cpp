#include <benchmark/benchmark.h>

#include "inventory/crafting/RecipeManager.h"
#include "support/Sandbox.h"

namespace brindlecot {
namespace {

/// A full bag at a workbench, where every recipe is listed. Each action is timed with the frame that follows
/// it and with the layout of all that is on screen.
template <class Action>
void MeasureAtWorkbench(benchmark::State& state, const Action& action) {
    Sandbox game;
    game.StartFlatWorld();
    SlotStore& bag = GetInventory().GetBag().GetStore();
    for (int slot = 0; slot < bag.GetSize(); ++slot) bag.Set(slot, Sandbox::Units("Oak Log", 64));
    InventoryScreen& screen = *InventoryScreen::instance;
    screen.OpenFromBench();
    for (int round = 0; auto _ : state) {
        action(screen, round++);
        game.driver->RunFrames(1);
        benchmark::DoNotOptimize(game.driver->GetWidgets());
    }
}

void OpenTheInventory(benchmark::State& state) {
    MeasureAtWorkbench(state, [](InventoryScreen& screen, int /*round*/) {
        screen.Close();
        screen.OpenFromBench();
    });
}
BENCHMARK(OpenTheInventory)->Iterations(200)->Unit(benchmark::kMillisecond);

void ChangeTheCraftingTab(benchmark::State& state) {
    MeasureAtWorkbench(state, [](InventoryScreen& screen, int round) {
        screen.GetRecipes().ChangeRecipeCatagory(round % 2 ? RecipeCatagory::POWEREDMACHINE
                                                           : RecipeCatagory::TOOLS);
    });
}
BENCHMARK(ChangeTheCraftingTab)->Iterations(200)->Unit(benchmark::kMillisecond);

void CraftByHand(benchmark::State& state) {
    MeasureAtWorkbench(state, [](InventoryScreen& screen, int round) {
        if (round == 0) screen.GetRecipes().GoToCraftIngredient(Sandbox::Item("Oak Planks"));
        GetInventory().GetOutput().ClearInventorys();
        screen.GetRecipes().CraftSelectedRecipe();
    });
}
BENCHMARK(CraftByHand)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brindlecot
