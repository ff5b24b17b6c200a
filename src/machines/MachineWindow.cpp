/*
 * Lays out a window for each kind of machine from a few shared helpers. Areas are passed by value
 * but act as handles, and the order of calls sets the order in a row. Changing values are read
 * through lambdas that refer to the machine, so they must not be called once it is gone. The
 * machine's static type picks the Build overload, and the closest parent's serves a kind without
 * its own.
 */
#include "machines/MachineWindow.h"

#include <fmt/ranges.h>

#include "core/Localisation.h"
#include "inventory/window/BlockWindow.h"
#include "machines/FueledMachine.h"
#include "machines/WaterMachine.h"
#include "machines/powered/AutoCrafter.h"
#include "machines/powered/BlockBreakerAdv.h"
#include "machines/powered/ElectricComposter.h"
#include "machines/powered/ElectricCrucible.h"
#include "machines/powered/VacuumCollector.h"
#include "world/DropObject.h"

namespace brindlecot {
namespace {

constexpr int kColumns = 3;

// Leaves out the fuel slot, which the furnace and the water machine add through AddFuelSlot under
// their own captions.
void AddInputs(WindowArea area, BaseMachine& machine) {
    area.AddSlots(machine.GetInputs(), Tr("Input"), kColumns, machine.GetIngredientSlots());
}

void AddProgress(WindowArea area, const BaseMachine& machine) {
    // `machine` is itself a reference, so the lambda refers to the caller's object and stays valid
    // after this returns.
    area.AddArrow([&machine] { return machine.GetCycle().GetProgress(); });
}

void AddProducts(WindowArea row, InputAndOutputMachine& machine) {
    AddProgress(row, machine);
    row.AddSlots(machine.GetOutputs(), Tr("Output"), kColumns);
}

void AddWork(WindowArea row, InputAndOutputMachine& machine) {
    AddInputs(row, machine);
    AddProducts(row, machine);
}

void AddFuelSlot(WindowArea area, BaseMachine& machine, Text caption) {
    area.AddSlot(machine.GetInputs(), machine.GetMachineBase().fuelSlot, std::move(caption));
}

/// Such as "Each craft takes 1× Stick, 1× Charcoal.", or nothing without a blueprint.
std::string DescribeBlueprint(const AutoCrafter& crafter) {
    const MachineRecipeBase* recipe = crafter.GetBlueprintRecipe();
    if (!recipe) return {};
    std::vector<std::string> lines;
    lines.reserve(recipe->recipeItems.size());
    // The no-break space keeps a count from being parted from its name at the end of a line.
    for (const ItemAndAmount& line : recipe->recipeItems)
        lines.push_back(fmt::format("{}×\u00a0{}", line.amount, LocalisedName(line.item->itemName)));
    // The joined list goes in as one argument, so the sentence need not know how many ingredients
    // there are.
    return Localised("autocrafter.needs", fmt::format("{}", fmt::join(lines, Localised(", "))));
}

void AddEnergyAndDescription(WindowArea body, const PoweredMachine& machine) {
    const Reservoir& energy = machine.GetEnergy();
    // The level is asked for through the lambda, with the cycle passed along, while the capacity
    // is the one found when the window is built.
    body.AddEnergy([&energy, &machine] { return energy.GetShown(machine.GetCycle()); }, energy.GetCapacity());
    body.AddDescription(machine.GetBlock());
}

/// The block that the breaker faces and would take next.
WindowArea AddTarget(WindowArea area, const BlockBreaker& breaker) {
    // The lambda names its return type because a deduced one would return a copy, cut down from
    // block to plain item.
    return area.AddShownItem(
        "window.target",
        [&breaker]() -> const ItemBase& {
            const BlockBase* block = breaker.FindBlockToBreak();
            return block ? *block : ItemBase::Empty();
        },
        Tr("Target"));
}

}  // namespace

void MachineWindow::Build(BlockWindow& window, FueledMachine& furnace) {
    const WindowArea body = window.GetBody();
    const WindowArea row = body.AddRow();
    // A column of its own keeps ingredients, fire and fuel together, with the arrow and products
    // beside them in the row.
    const WindowArea hearth = row.AddColumn();
    AddInputs(hearth, furnace);
    hearth.AddFire([&furnace] { return furnace.GetFireLeft(); });
    AddFuelSlot(hearth, furnace, Tr("Fuel"));
    AddProducts(row, furnace);
    body.AddDescription(furnace.GetBlock());
}

void MachineWindow::Build(BlockWindow& window, WaterMachine& machine) {
    const WindowArea body = window.GetBody();
    AddWork(body.AddRow(), machine);
    const Reservoir& water = machine.GetWater();
    const WindowArea supply = body.AddRow();
    // The bucket goes into this machine's fuel slot, which AddWork has left out, so it is added
    // here beside the water gauge.
    AddFuelSlot(supply, machine, Tr("Bucket"));
    supply.AddLiquid([&water, &machine] { return water.GetShown(machine.GetCycle()); }, water.GetCapacity(),
                     [] { return LiquidType::WATER; });
    body.AddDescription(machine.GetBlock());
}

void MachineWindow::Build(BlockWindow& window, PoweredMachine& machine) {
    AddWork(window.GetBody().AddRow(), machine);
    AddEnergyAndDescription(window.GetBody(), machine);
}

void MachineWindow::Build(BlockWindow& window, AutoCrafter& crafter) {
    window.GetBody().AddChoice(
        "window.blueprint", [&crafter]() -> const ItemBase& { return crafter.GetBlueprint(); },
        [&crafter](const ItemBase& item) { crafter.Choose(item); }, Tr("Blueprint"));
    window.GetBody().AddLiveNote(
        "window.needs", [&crafter]() -> const ItemBase& { return crafter.GetBlueprint(); },
        [&crafter] { return DescribeBlueprint(crafter); });
    // The cast picks the overload for PoweredMachine. Without it this call would choose the
    // AutoCrafter overload again and never return.
    Build(window, static_cast<PoweredMachine&>(crafter));
}

void MachineWindow::Build(BlockWindow& window, BlockBreaker& breaker) {
    const WindowArea row = window.GetBody().AddRow();
    AddTarget(row, breaker);
    AddProducts(row, breaker);
    AddEnergyAndDescription(window.GetBody(), breaker);
}

void MachineWindow::Build(BlockWindow& window, BlockBreakerAdv& breaker) {
    const WindowArea row = window.GetBody().AddRow();
    // The column makes target and filter one entry of the row, ahead of the arrow and products.
    AddTarget(row.AddColumn(), breaker)
        .AddChoice(
            "window.filter", [&breaker]() -> const ItemBase& { return breaker.GetFilterItem(); },
            [&breaker](const ItemBase& item) { breaker.SetItem(item); }, Tr("Filter"));
    AddProducts(row, breaker);
    AddEnergyAndDescription(window.GetBody(), breaker);
}

void MachineWindow::Build(BlockWindow& window, VacuumCollector& vacuum) {
    const WindowArea row = window.GetBody().AddRow();
    row.AddShownItem(
        "window.nearby",
        [&vacuum]() -> const ItemBase& {
            // Searched for at each call, so no pointer is kept to a drop that may be gone by the
            // next one. With none in the zone, the empty item stands in.
            const DropObject* drop = vacuum.DropObjectInZone();
            return drop ? *drop->GetStack().item : ItemBase::Empty();
        },
        Tr("Nearby"));
    AddProducts(row, vacuum);
    AddEnergyAndDescription(window.GetBody(), vacuum);
}

void MachineWindow::Build(BlockWindow& window, ElectricComposter& composter) {
    const WindowArea body = window.GetBody();
    AddWork(body.AddRow(), composter);
    body.AddBar(
        "window.compost", "dirt", Theme::kGreen, [&composter] { return composter.GetPoints(); },
        ElectricComposter::kDirtAmountNeeded);
    AddEnergyAndDescription(body, composter);
}

void MachineWindow::Build(BlockWindow& window, ElectricCrucible& crucible) {
    const WindowArea body = window.GetBody();
    const WindowArea work = body.AddRow();
    // Has to come before the gauge, which would otherwise stand ahead of the ingredients and the
    // arrow.
    AddWork(work, crucible);
    // Lava is what it makes, so its gauge stands where the arrow points.
    work.AddLiquid([&crucible] { return crucible.GetLiquid(); }, ElectricCrucible::kMaxLiquidStorage,
                   [] { return LiquidType::LAVA; });
    AddEnergyAndDescription(body, crucible);
}

}  // namespace brindlecot
