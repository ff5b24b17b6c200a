/*
 * Turns the game's data into steps, each a list of facts needed and a list of facts given, and
 * answers questions about them. The constructor adds all the steps, and after that they no longer
 * change. Follow starts from nothing but the means that chapters open and applies steps until no
 * new fact appears, while IsGiven and IsNeeded look through the steps without asking what is
 * within reach. Facts are plain strings, so a step links to another just by spelling a fact the
 * same way.
 */
#include "content_check/Road.h"

#include <fmt/format.h>

#include "core/CraftStats.h"
#include "core/ItemIds.h"
#include "core/Stats.h"
#include "core/content/ItemKinds.h"
#include "core/definitions/Chapter.h"
#include "world/Buckets.h"

namespace brindlecot {
namespace {

using namespace ItemIds;
using Names = std::vector<std::string>;

// The prefix keeps a means apart from an item of the same name, as item names stand in the facts
// without one.
constexpr const char* kFuel = "means: fuel";
constexpr const char* kEnergy = "means: energy";
constexpr const char* kWater = "means: water";
// No step gives this or the next one. Follow puts them in by the number of chapters complete.
constexpr const char* kLayers = "means: layers";
constexpr const char* kCreatures = "means: creatures";

// All tools of a type give the same fact, so a step that needs a hammer takes any hammer.
std::string Tool(ToolType type) {
    return fmt::format("means: {}", EnumName(type));
}

// Adds to the names passed in, so a caller can start the list with a machine or a means.
Names NamesOf(const std::vector<ItemAndAmount>& lines, Names names = {}) {
    for (const ItemAndAmount& line : lines) names.push_back(line.item->itemName);
    return names;
}

// Puts every possible product in one list, however small its chance.
Names ProductsOf(const MachineRecipeBase& recipe) {
    return NamesOf(recipe.altItems,
                   recipe.finalItem.IsEmpty() ? Names{} : Names{recipe.finalItem.item->itemName});
}

}  // namespace

// The order of these calls does not matter, since Follow goes over the steps until nothing is new.
// The data is kept by reference and must outlive the Road.
Road::Road(const DataManager& data) : data(data) {
    AddStart();
    for (const ItemBase* item : data.ReturnAllItems()) AddItem(*item);
    for (const RecipeBase& recipe : data.GetRecipes()) AddCrafting(recipe);
    for (const TreeBase& tree : data.GetTrees()) AddTree(tree);
    for (const MobDropBase& drops : data.GetMobDrops()) {
        Add({kCreatures}, NamesOf(drops.dropChanceItems, {Raised(Stats::Of(Stats::kKilled, drops.name))}));
    }
    AddHandBlocks();
    AddLiquids();
}

std::string Road::Standing(std::string_view blockName) {
    return fmt::format("standing: {}", blockName);
}

std::string Road::Raised(std::string_view stat) {
    return fmt::format("raised: {}", stat);
}

Road::Facts Road::Follow(std::size_t chaptersComplete) const {
    Facts facts;
    // The comparison is strict: were kChapterOfLayers 2, layers would open with 3 chapters
    // complete, not with 2.
    if (chaptersComplete > kChapterOfLayers) facts.insert(kLayers);
    if (chaptersComplete > kChapterOfCreatures) facts.insert(kCreatures);
    const auto holds = [&facts](const std::string& fact) { return facts.contains(fact); };
    std::size_t known = 0;
    // Facts are never taken away, so the set can only grow, and the loop ends with the first pass
    // that adds nothing. If the step from planks to a table is listed before the step that gives
    // planks, the first pass finds the planks, the second the table, and the third ends it. A step
    // without needs holds at once, which is how the world's first facts get in.
    do {
        known = facts.size();
        for (const auto& [needs, gives] : steps) {
            if (std::ranges::all_of(needs, holds)) facts.insert(gives.begin(), gives.end());
        }
    } while (facts.size() > known);
    return facts;
}

bool Road::IsGiven(std::string_view fact) const {
    return std::ranges::any_of(steps,
                               [&](const Step& step) { return std::ranges::count(step.gives, fact) > 0; });
}

bool Road::IsNeeded(const ItemBase& item) const {
    // AddItem gives every item a pickup step, so without this exception nothing would ever be
    // found useless.
    const Names pickup{Raised(Stats::Of(Stats::kPickup, item.itemName))};
    return std::ranges::any_of(steps, [&](const Step& step) {
        return step.gives != pickup && std::ranges::count(step.needs, item.itemName) > 0;
    });
}

void Road::Add(Names needs, Names gives) {
    steps.push_back({std::move(needs), std::move(gives)});
}

void Road::AddStart() {
    // These blocks stand in the world from the start. They are not held yet: breaking them is what
    // gives the items.
    for (const std::string_view block : {ItemNames::kOakPlanks, ItemNames::kDirt, ItemNames::kSaplingLog,
                                         ItemNames::kOakLog, ItemNames::kOakLeaf}) {
        Add({}, {Standing(block)});
    }
    for (const std::string_view stat :
         {Stats::kMove, Stats::kJump, Stats::kCrouch, Stats::kUseInventory, Stats::kChopTree, Stats::kDeaths,
          Stats::kSkinChanged, Stats::kItemsPickedUp}) {
        Add({}, {Raised(stat)});
    }
    Add({kLayers}, {Raised(Stats::kUseOfLayers), Raised(Stats::kLayerDisplay)});
    Add({Name(kApple)}, {Raised(Stats::kEatAnApple)});
    Add({Name(kDirt), Tool(ToolType::HOE)}, {Standing(ItemNames::kTilledDirt)});
    Add({Name(kHandCrank)}, {kEnergy});
}

void Road::AddItem(const ItemBase& item) {
    const std::string& name = item.itemName;
    Add({name}, {Raised(Stats::Of(Stats::kPickup, name))});
    if (item.burnTime > 0) Add({name}, {kFuel});
    if (Contains(kCrops, item.itemID)) Add({name}, {Raised(Stats::kPickupCrop)});
    if (Contains(kSolarPanels, item.itemID)) Add({name}, {kEnergy});
    // Unlike a solar panel, this also waits for something that burns.
    if (Contains(kSolidFuelGenerators, item.itemID)) Add({name, kFuel}, {kEnergy});
    if (const auto* tool = item.As<ToolBase>()) Add({name}, {Tool(tool->toolType)});
    if (const auto* block = item.As<BlockBase>()) AddBlock(*block);
    if (const auto* machine = item.As<MachineBase>()) AddMachine(*machine);
}

void Road::AddBlock(const BlockBase& block) {
    const std::string& name = block.itemName;
    Step placing{{name}, {Standing(name), Raised(Stats::Of(Stats::kPlace, name))}};
    if (block.As<SaplingBase>()) placing.needs.push_back(Name(kDirt));
    // A plant also gives its grown form, which is a block under its own name. That fact lets the
    // breaking step of the grown block apply.
    if (block.As<BasePlant>()) {
        placing.needs.push_back(Standing(ItemNames::kTilledDirt));
        placing.gives.push_back(Standing(name + std::string(BasePlant::kGrownSuffix)));
    }
    if (Contains(kSeeds, block.itemID)) placing.gives.push_back(Raised(Stats::kPlantSeed));
    steps.push_back(std::move(placing));
    // Fluids get no breaking step.
    if (block.itemType != ItemTypes::FLUIDS) AddBreaking(block);
}

void Road::AddBreaking(const BlockBase& block) {
    const std::string standing = Standing(block.itemName);
    const bool dropsSelf = block.blockDropMode == BlockDropMode::DROP_SELF;
    // DROP_EITHER_ON_CHANCE adds two steps, one for the block itself here and one for its
    // altDropItems below, since odds are left aside.
    if (dropsSelf || block.blockDropMode == BlockDropMode::DROP_EITHER_ON_CHANCE)
        Add({standing}, {block.itemName});
    if (!dropsSelf) Add({standing}, NamesOf(block.altDropItems));
    if (block.itemName == ItemNames::kStone || block.itemName == ItemNames::kSand) {
        // The hammer yields the altDropItems whatever the drop mode, so a block that normally
        // drops itself has both ways out.
        Add({standing, Tool(ToolType::HAMMER)}, NamesOf(block.altDropItems));
    }
    if (block.itemName == ItemNames::kGravel)
        Add({standing, Tool(ToolType::HAMMER)}, {std::string(ItemNames::kSand)});
    if (block.itemID == kOakLeaf) Add({standing, Tool(ToolType::CROOK)}, {Name(kSilkWorm)});
}

void Road::AddCrafting(const RecipeBase& recipe) {
    const ItemBase& result = *recipe.finalItem.item;
    Names gives{result.itemName, Raised(Stats::Of(Stats::kCraft, result.itemName)),
                Raised(Stats::kItemsCrafted)};
    if (const std::optional<std::string_view> stat = KindStatOfCrafted(result))
        gives.push_back(Raised(*stat));
    Add(NamesOf(recipe.recipeItems, recipe.requiresWorkbench ? Names{Name(kWorkbench)} : Names{}), gives);
    // The auto-crafter raises the output stat but does not give the item, so it never counts as a
    // way to get one.
    Add(NamesOf(recipe.recipeItems, {Name(kAutoCrafters[0]), kEnergy}),
        {Raised(Stats::Of(Stats::kOutput, result.itemName))});
}

void Road::AddMachine(const MachineBase& machine) {
    // The water machine is tested first, so its supply is water whatever its ID.
    const char* supply = machine.As<WaterMachineBase>()        ? kWater
                         : Contains(kFurnaces, machine.itemID) ? kFuel
                                                               : kEnergy;
    for (const MachineRecipeBase& recipe : machine.recipes) {
        const Names needs = NamesOf(recipe.recipeItems, {machine.itemName, supply});
        Add(needs, ProductsOf(recipe));
        if (Contains(kAutoSieves, machine.itemID)) continue;  // Sieves report no output.
        for (const std::string& product : ProductsOf(recipe)) {
            // Each product gets a step of its own for its stat, with the same needs as the job.
            Add(needs, {Raised(Stats::Of(Stats::kOutput, product))});
            if (Contains(kSeeds, data.Item(product).itemID))
                Add(needs, {Raised(Stats::kOutputPlantableSeed)});
        }
    }
}

void Road::AddHandBlocks() {
    const auto& [sieve, crucible, barrel] = data.GetHandRecipes();
    for (const MachineRecipeBase& recipe : sieve)
        Add(NamesOf(recipe.recipeItems, {Name(kHandSieve)}), ProductsOf(recipe));
    // Any one of the barrel's ingredients is enough by itself, so each gets its own step. One step
    // with the whole list would ask for all of them together. The crucible below works the same
    // way.
    for (const std::string& plant : NamesOf(barrel.recipeItems)) {
        Add({Name(kBarrel), plant}, ProductsOf(barrel));
        if (barrel.finalItem.item->itemID == kDirt) Add({Name(kBarrel), plant}, {Raised(Stats::kBarrelDirt)});
    }
    Add({Name(kBarrel), Name(kRockFlour)}, {Name(kClay)});
    for (const std::string& rock : NamesOf(crucible.recipeItems)) {
        Add({Name(kCrucible), rock}, {Raised(Stats::kStartFillingCrucible)});
        for (const Buckets::Filled& bucket : Buckets::kFilled) {
            // Rock alone starts the filling, but taking lava out also needs a torch and the empty
            // bucket.
            if (bucket.liquid == LiquidType::LAVA)
                Add({Name(kCrucible), rock, Name(kTorch), Name(bucket.emptyID)}, {Name(bucket.itemID)});
        }
    }
}

void Road::AddLiquids() {
    const std::string water = Standing(ItemNames::kWaterBlock);
    const std::string lava = Standing(ItemNames::kLavaBlock);
    for (const Buckets::Filled& bucket : Buckets::kFilled) {
        const bool ofWater = bucket.liquid == LiquidType::WATER;
        if (ofWater) Add({Name(kBarrel), Name(bucket.emptyID)}, {Name(bucket.itemID)});
        // A water bucket gives both the standing block and the water that machines run on. Lava
        // gives the block alone.
        Add({Name(bucket.itemID)}, ofWater ? Names{water, kWater} : Names{lava});
    }
    // These come to stand in the world, so getting them as items still goes through their breaking
    // steps.
    Add({water, lava},
        {Standing(Name(kStone)), Standing(Name(kBlackglass)), Raised(Stats::kCobbleGenerated)});
}

void Road::AddTree(const TreeBase& tree) {
    const std::string planted = Standing(tree.sapling->itemName);
    Add({planted}, {Standing(tree.log->itemName), Standing(tree.leaf->itemName), tree.fruitDrop->itemName,
                    Raised(Stats::kTreesGrown)});
    // Needs the planted sapling and not just a leaf, so the oak leaves of a new world do not lead
    // to silk by themselves.
    Add({planted, Name(kSilkWorm)},
        {Standing(tree.infectedLeaf->itemName), tree.silk->itemName, Raised(Stats::kUseASilkWorm)});
}

}  // namespace brindlecot
