/*
 * Describes the loaded items, recipes, chapters and trackers as one JSON object. Describe chooses
 * a form by the type of a value and calls itself for lists and pointers, and Fields and OwnFields
 * name the members of a struct or class and pass their values back to Describe. Items are built up
 * class by class in DescribeItem. Elsewhere an item appears as its ID, which keeps items that
 * refer to each other from being written out inside one another. Members keep the order in which
 * they are listed.
 */
#include "driver/Catalogue.h"

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/definitions/BasePlant.h"
#include "core/definitions/BinBase.h"
#include "core/definitions/BlockBase.h"
#include "core/definitions/ConnectorBase.h"
#include "core/definitions/ContainerBase.h"
#include "core/definitions/DecorativeBase.h"
#include "core/definitions/ElectricBase.h"
#include "core/definitions/FilterPipeBase.h"
#include "core/definitions/FoodBase.h"
#include "core/definitions/GeneratorBase.h"
#include "core/definitions/ItemTransferBase.h"
#include "core/definitions/LargeBlockBase.h"
#include "core/definitions/LiquidTransferBase.h"
#include "core/definitions/MachineBase.h"
#include "core/definitions/SaplingBase.h"
#include "core/definitions/ThermalGeneratorBase.h"
#include "core/definitions/ToolBase.h"
#include "core/definitions/WaterMachineBase.h"

namespace brindlecot {
namespace {

using Json = nlohmann::ordered_json;

// Declared ahead because Fields and Describe call each other.
template <class Value>
Json Describe(const Value& value);

// A macro, so that a name in the catalogue cannot differ from the name of its field.
#define FIELD(name) {#name, Describe(source.name)}

// FIELD reads from a variable called source, so the parameter must have that name here and in the
// overloads below. The JSON library turns a list made up of pairs that start with a string into an
// object.
Json Fields(const Vec2& source) {
    return {FIELD(x), FIELD(y)};
}

Json Fields(const Colour& source) {
    return {FIELD(r), FIELD(g), FIELD(b), FIELD(a)};
}

Json Fields(const ItemAndAmount& source) {
    return {FIELD(item), FIELD(amount), FIELD(metaData)};
}

Json Fields(const MachineRecipeBase& source) {
    return {FIELD(timeMultiplier), FIELD(powerMultiplier), FIELD(recipeItems),
            FIELD(finalItem),      FIELD(altItems),        FIELD(altFunctionRecipe)};
}

Json Fields(const RecipeBase& source) {
    return {FIELD(catagory), FIELD(recipeItems), FIELD(finalItem), FIELD(requiresWorkbench),
            FIELD(sortOrder)};
}

// Reached through the tree field of a sapling. The sapling named in here comes out as an ID, so
// the description does not run back into the item it started from.
Json Fields(const TreeBase& source) {
    return {FIELD(name),
            FIELD(sapling),
            FIELD(log),
            FIELD(leaf),
            FIELD(silk),
            FIELD(infectedLeaf),
            FIELD(fruitDrop),
            FIELD(saplingChance),
            FIELD(fruitChance),
            FIELD(minGrowTime),
            FIELD(maxGrowTime),
            FIELD(minTreeHeight),
            FIELD(maxTreeHeight),
            FIELD(minLeafWidth),
            FIELD(maxLeafWidth),
            FIELD(minLeafDeacyTime),
            FIELD(maxLeafDecayTime)};
}

Json Fields(const ProgressItem& source) {
    return {FIELD(title), FIELD(info), FIELD(image), FIELD(eventName)};
}

Json Fields(const Chapter& source) {
    return {FIELD(chapterTitle),      FIELD(progressItems), FIELD(rewardsItems),   FIELD(achievementName),
            FIELD(achievementSprite), FIELD(milestone),     FIELD(leaderBoardName)};
}

Json Fields(const TrackerWrapper& source) {
    return {
        FIELD(eventName),       FIELD(objectiveStat),     FIELD(objectiveNumRequired),   FIELD(numRequired),
        FIELD(achievementName), FIELD(achievementSprite), FIELD(achievementDisplayName), FIELD(IsVisible),
        FIELD(statDisplayName)};
}

// The order of the branches matters where a type fits more than one. A std::string is also a range
// and would come out as a list of characters, and pointers to items and sprites would be followed
// like any other pointer.
template <class Value>
Json Describe(const Value& value) {
    if constexpr (std::is_enum_v<Value>) {
        return EnumName(value);
    } else if constexpr (std::is_arithmetic_v<Value> || std::is_same_v<Value, std::string>) {
        return value;
    } else if constexpr (std::is_convertible_v<Value, const ItemBase*>) {
        // Pointers to classes derived from ItemBase land here too. Null becomes the empty ID, so
        // the value is an ID either way.
        return value ? value->itemID : ItemBase::kEmptyID;
    } else if constexpr (std::is_same_v<Value, const Sprite*>) {
        // Both sides are spelled as Json because the two results of ?: need a common type. Null
        // becomes a JSON null.
        return value ? Json(value->name) : Json();
    } else if constexpr (std::is_pointer_v<Value>) {
        return value ? Describe(*value) : Json();
    } else if constexpr (std::ranges::range<Value>) {
        // Starts as an array so that an empty range gives [] and not null.
        Json list = Json::array();
        for (const auto& element : value) list.push_back(Describe(element));
        return list;
    } else {
        // A struct without an overload of Fields stops the build here, so a new one needs its list
        // above.
        return Fields(value);
    }
}

// The overloads of OwnFields list what a class adds, and AddKind joins them. A new class without
// an overload may still compile through that of its base, and its own members would then be left
// out.
Json OwnFields(const ItemBase& source) {
    return {FIELD(itemID),      FIELD(itemName), FIELD(itemSprite),   FIELD(itemType), FIELD(stackLimit),
            FIELD(description), FIELD(burnTime), FIELD(itemCatagory), FIELD(metaData)};
}

Json OwnFields(const BlockBase& source) {
    return {FIELD(breakTime),    FIELD(materialType), FIELD(colliderType), FIELD(blockDropMode),
            FIELD(altDropItems), FIELD(transparency), FIELD(isTrigger)};
}

Json OwnFields(const ToolBase& source) {
    return {FIELD(efficientBlocks), FIELD(toolType), FIELD(speedMultiplier),
            FIELD(durability),      FIELD(damage),   FIELD(attackSpeed)};
}

Json OwnFields(const FoodBase& source) {
    return {FIELD(foodValue)};
}

Json OwnFields(const SaplingBase& source) {
    return {FIELD(tree)};
}

Json OwnFields(const BasePlant& source) {
    return {FIELD(altSprites), FIELD(growthTime)};
}

// An empty object and not {}, which would be a JSON null, and update throws on null.
Json OwnFields(const BinBase&) {
    return Json::object();
}

Json OwnFields(const ContainerBase& source) {
    return {FIELD(slotCount), FIELD(tileTypes)};
}

Json OwnFields(const DecorativeBase& source) {
    return {FIELD(sprites), FIELD(lightLevel), FIELD(hasColour), FIELD(lightColour)};
}

Json OwnFields(const LargeBlockBase& source) {
    return {FIELD(size)};
}

Json OwnFields(const ConnectorBase& source) {
    return {FIELD(altSprites), FIELD(tileable), FIELD(tileTypes)};
}

Json OwnFields(const ElectricBase& source) {
    return {FIELD(maxPowerStorage), FIELD(inputRate), FIELD(outputRate), FIELD(priority)};
}

Json OwnFields(const ItemTransferBase& source) {
    return {FIELD(transferRate), FIELD(TickTime), FIELD(storageSlots)};
}

Json OwnFields(const FilterPipeBase& source) {
    return {FIELD(slotsPerFilter)};
}

Json OwnFields(const LiquidTransferBase& source) {
    return {FIELD(maxLiquidStorage), FIELD(transferRate), FIELD(priority)};
}

Json OwnFields(const GeneratorBase& source) {
    return {FIELD(recipes),   FIELD(maxPowerStorage), FIELD(transferRate),           FIELD(altSprites),
            FIELD(tileTypes), FIELD(inputsAmount),    FIELD(energyGeneratedPerTick), FIELD(tickSpeed)};
}

Json OwnFields(const ThermalGeneratorBase& source) {
    return {FIELD(maxLavaStorage), FIELD(lavaUsedPerOperation), FIELD(burnLength)};
}

Json OwnFields(const MachineBase& source) {
    return {FIELD(recipes),     FIELD(powered),      FIELD(maxPowerStorage), FIELD(powerUsedPerOperation),
            FIELD(processTime), FIELD(inputsAmount), FIELD(outputAmount),    FIELD(fuelSlot),
            FIELD(altSprites),  FIELD(tileTypes)};
}

Json OwnFields(const WaterMachineBase& source) {
    return {FIELD(maxWaterStorage), FIELD(waterUsedPerOperation)};
}

#undef FIELD

// Does nothing when the item is not of this kind. The name is passed by hand and has to match the
// class.
template <class Kind>
void AddKind(Json& description, const ItemBase& item, std::string_view name) {
    if (const Kind* kind = item.As<Kind>()) {
        description["kind"] = name;
        // Members that are already there are overwritten, so where two kinds list the same name,
        // the later call decides its value.
        description.update(OwnFields(*kind));
    }
}

// Each kind comes after those it extends, so the last that applies names the item's class.
Json DescribeItem(const ItemBase& item) {
    // Starts as null and becomes an object with the first member set. For a water machine, kind is
    // set to MachineBase near the end and then replaced by WaterMachineBase. It keeps its place at
    // the front, since replacing a value does not move it.
    Json description;
    AddKind<ItemBase>(description, item, "ItemBase");
    AddKind<BlockBase>(description, item, "BlockBase");
    AddKind<ToolBase>(description, item, "ToolBase");
    AddKind<FoodBase>(description, item, "FoodBase");
    AddKind<SaplingBase>(description, item, "SaplingBase");
    AddKind<BasePlant>(description, item, "BasePlant");
    AddKind<BinBase>(description, item, "BinBase");
    AddKind<ContainerBase>(description, item, "ContainerBase");
    AddKind<DecorativeBase>(description, item, "DecorativeBase");
    AddKind<LargeBlockBase>(description, item, "LargeBlockBase");
    AddKind<ConnectorBase>(description, item, "ConnectorBase");
    AddKind<ElectricBase>(description, item, "ElectricBase");
    AddKind<ItemTransferBase>(description, item, "ItemTransferBase");
    AddKind<FilterPipeBase>(description, item, "FilterPipeBase");
    AddKind<LiquidTransferBase>(description, item, "LiquidTransferBase");
    AddKind<GeneratorBase>(description, item, "GeneratorBase");
    AddKind<ThermalGeneratorBase>(description, item, "ThermalGeneratorBase");
    AddKind<MachineBase>(description, item, "MachineBase");
    AddKind<WaterMachineBase>(description, item, "WaterMachineBase");
    return description;
}

}  // namespace

Json DescribeCatalogue() {
    const DataManager& data = GetData();
    Json items = Json::array();
    // Describe would write just the IDs of these pointers, so the items go through DescribeItem
    // one by one.
    for (const ItemBase* item : data.ReturnAllItems()) items.push_back(DescribeItem(*item));
    return {{"items", items},
            {"recipes", Describe(data.GetRecipes())},
            {"chapters", Describe(data.GetChapters())},
            {"trackers", Describe(data.GetTrackers())}};
}

}  // namespace brindlecot
