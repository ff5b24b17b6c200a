/*
 * Checks that crafting recipes and machine recipes can be carried out in the game: that they fit
 * the slots, can be paid for and gain no burning time. CheckRecipes takes the crafting recipes
 * first, then the machines among the items, then the tabs. Nothing is changed or remembered
 * between checks, so their order decides just the order of the findings, save where a check guards
 * the one after it.
 */
#include <set>

#include "content_check/Checks.h"
#include "core/ItemIds.h"
#include "core/content/ItemKinds.h"

namespace brindlecot {
namespace {

using namespace ItemIds;

constexpr std::size_t kIngredientButtons = 9;

// The set drops repeats, so two lines of one item leave 1 entry against 2 lines and fail. An empty
// list fails too, which callers rely on before they read the first line.
bool NamesEachItemOnce(const std::vector<ItemAndAmount>& lines) {
    std::set<const ItemBase*> items;
    for (const ItemAndAmount& line : lines) items.insert(line.item);
    return !lines.empty() && items.size() == lines.size();
}

// Each line takes one slot, so its amount may not pass the item's stack limit: 70 of an item that
// stacks to 64 fails even with slots to spare.
bool FitsSlots(const std::vector<ItemAndAmount>& lines, int slots) {
    return std::ssize(lines) <= slots && std::ranges::all_of(lines, [](const ItemAndAmount& line) {
               return line.amount <= line.item->stackLimit;
           });
}

// Room is counted for the final item and all the altItems together, so two altItems ask for 3
// slots, even where finalItem is empty.
int CountOutputSlotsFor(const MachineBase& machine, const MachineRecipeBase& recipe) {
    if (Contains(kElectricCrucibles, machine.itemID)) return 0;
    return recipe.altFunctionRecipe ? 1 : static_cast<int>(recipe.altItems.size()) + 1;
}

// The store must hold the cost of a whole job: 40 per operation at a multiplier of 3 needs room
// for 120. Water machines are measured by water, and their power is not looked at.
bool CanPayFor(const MachineBase& machine, float multiplier) {
    if (const auto* washer = machine.As<WaterMachineBase>()) {
        return washer->waterUsedPerOperation * multiplier <= washer->maxWaterStorage;
    }
    return machine.powerUsedPerOperation * multiplier <= machine.maxPowerStorage;
}

/// Seconds that the whole of a recipe line burns for.
double BurnsFor(const ItemAndAmount& line) {
    return line.item->burnTime * static_cast<double>(line.amount);
}

/// Cutting fuel up must not make it burn longer, or sticks would be a better fuel than the log they came
/// from.
bool BurnsNoLongerThanItsFuel(const RecipeBase& recipe) {
    const auto& lines = recipe.recipeItems;
    // One ingredient that does not burn exempts the recipe.
    if (!std::ranges::all_of(lines, [](const ItemAndAmount& line) { return line.item->burnTime > 0; }))
        return true;
    double fuel = 0;
    for (const ItemAndAmount& line : lines) fuel += BurnsFor(line);
    // A log of 20 seconds may become 4 planks of 5 seconds, as 20 is no more than 20, but not 4
    // planks of 6.
    return BurnsFor(recipe.finalItem) <= fuel;
}

void CheckJob(const MachineBase& machine, const MachineRecipeBase& recipe, Findings& findings) {
    // The return matters: the messages below take their name from recipeItems[0], which an empty
    // list lacks.
    if (!findings.Expect(NamesEachItemOnce(recipe.recipeItems), machine,
                         "recipes that name each ingredient once"))
        return;
    const auto expect = [&](bool holds, std::string_view expected) {
        findings.Expect(holds, machine,
                        fmt::format("the recipe for {} {}", recipe.recipeItems[0].item->itemName, expected));
    };
    // A fuel slot is one of the inputs but takes no ingredient, so 3 inputs with a fuel slot leave
    // 2.
    expect(FitsSlots(recipe.recipeItems, machine.inputsAmount - (machine.fuelSlot >= 0 ? 1 : 0)) &&
               CountOutputSlotsFor(machine, recipe) <= machine.outputAmount,
           "to fit its slots");
    expect(CanPayFor(machine, recipe.powerMultiplier), "to cost no more than it can store");
    if (recipe.finalItem.IsEmpty())
        expect(SumChances(recipe.altItems) <= 1, fmt::format("to have {}", kFairChances));
}

/// A composter's first recipe is its points table, which must price what the others take.
void CheckPointsTable(const MachineBase& composter, Findings& findings) {
    // The caller must make sure that there is a first recipe. The loop covers the table itself as
    // well, so an item listed twice in it counts 2 and is reported.
    const auto& points = composter.recipes.front().recipeItems;
    for (const MachineRecipeBase& recipe : composter.recipes) {
        for (const ItemAndAmount& line : recipe.recipeItems) {
            findings.Expect(std::ranges::count(points, line.item, &ItemAndAmount::item) == 1, composter,
                            fmt::format("{} in its first recipe, the points table", line.item->itemName));
        }
    }
}

void CheckMachine(const MachineBase& machine, Findings& findings) {
    const int id = machine.itemID;
    const bool burnsOrWashes = Contains(kFurnaces, id) || id == kWaterMachine;
    // A negative fuelSlot means none.
    findings.Expect(burnsOrWashes ? machine.fuelSlot >= 0 && machine.fuelSlot < machine.inputsAmount
                                  : machine.fuelSlot < 0,
                    machine, "a fuel slot among its inputs if it runs on fuel or water, else none");
    findings.Expect(CanPayFor(machine, 1), machine, "a job to cost no more than it can store");
    if (Contains(kAutoCrafters, id)) {
        findings.Expect(machine.recipes.size() == 1 && !machine.recipes[0].recipeItems.empty() &&
                            machine.recipes[0].recipeItems[0].item->itemName == ItemNames::kFillerBlock,
                        machine, "one recipe, for the Filler Block that nobody can feed it");
    }
    const bool composts = Contains(kElectricComposters, id) && !machine.recipes.empty();
    if (composts) CheckPointsTable(machine, findings);
    // The points table is skipped, as it is a price list and not a job. A composter without
    // recipes counts as not composting, because a span of 0 cannot start at 1.
    for (const MachineRecipeBase& recipe : std::span(machine.recipes).subspan(composts ? 1 : 0)) {
        CheckJob(machine, recipe, findings);
    }
}

void CheckCraftingRecipe(const DataManager& data, const RecipeBase& recipe, Findings& findings) {
    const ItemBase& result = *recipe.finalItem.item;
    const auto expect = [&](bool holds, std::string_view expected) {
        findings.Expect(holds, DataFiles::kRecipes, result.itemName, expected);
    };
    expect(NamesEachItemOnce(recipe.recipeItems), "ingredients, each named once");
    expect(recipe.recipeItems.size() <= kIngredientButtons && recipe.finalItem.amount <= result.stackLimit,
           "it to fit the crafting panel");
    expect(FitsSlots(recipe.recipeItems, data.Item(kAutoCrafters[0]).As<MachineBase>()->inputsAmount),
           "it to fit an auto-crafter");
    // Compares addresses, so the recipe must come by reference from the data itself; a copy would
    // never match. Of two recipes for one item, the lookup can return just one, and the other
    // fails.
    expect(data.GetRecipeByName(result.itemName) == &recipe,
           "one recipe only, as a blueprint finds no other");
    expect(recipe.catagory != RecipeCatagory::WEAPONSARMOUR, "a category that has a tab");
    expect(BurnsNoLongerThanItsFuel(recipe), "it to burn no longer than the fuel that it is made of");
}

void CheckTabs(const DataManager& data, Findings& findings) {
    for (const std::string_view name : kEnumNames<RecipeCatagory>) {
        const RecipeCatagory tab = *ParseEnum<RecipeCatagory>(name);
        // Has no tab, and CheckCraftingRecipe refuses recipes of this category.
        if (tab == RecipeCatagory::WEAPONSARMOUR) continue;
        findings.Expect(std::ranges::count(data.GetRecipes(), tab, &RecipeBase::catagory) > 0,
                        DataFiles::kRecipes, name, "a recipe in this tab");
        findings.Expect(!data.GetCreativeItems(tab).empty(), DataFiles::kItemFolder, name,
                        "an item in this tab");
    }
}

}  // namespace

void CheckRecipes(const DataManager& data, Findings& findings) {
    for (const RecipeBase& recipe : data.GetRecipes()) CheckCraftingRecipe(data, recipe, findings);
    for (const ItemBase* item : data.ReturnAllItems()) {
        if (const auto* machine = item->As<MachineBase>()) CheckMachine(*machine, findings);
    }
    CheckTabs(data, findings);
}

}  // namespace brindlecot
