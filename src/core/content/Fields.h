/*
 * Lists the members of each definition class, so that one generic visitor can handle them all.
 * VisitFields tests the class against each kind at compile time and passes on the name and a
 * reference for every member of the kinds that match. EntryReader::ReadAll uses it to read the
 * fields, and whatever is not listed here is refused as unknown unless a text quotes it. A new
 * member thus needs a line here before it can be authored.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "core/content/ItemKinds.h"
#include "core/definitions/Definitions.h"

namespace brindlecot {

// A class counts as derived from itself, so a plain ItemBase still gets its own fields, and a
// const definition is matched like any other.
template <typename Definition, typename Kind>
concept IsKind = std::derived_from<std::remove_const_t<Definition>, Kind>;

/// Calls `visit(name, field)` for every field of a definition, those of its bases first. This one list
/// drives both the loader and the catalogue.
template <typename Definition>
void VisitFields(Definition& definition, auto&& visit) {
// The member's spelling is the key in the data files, so renaming a member means renaming it in
// the data too. `itemCatagory` and `TickTime` have to be authored exactly like that.
#define FIELD(name) visit(#name, definition.name)
    // `if constexpr` is required: with a plain `if`, the members of the other kinds would have to
    // exist in this class as well.
    if constexpr (IsKind<Definition, ItemBase>) {
        FIELD(itemID), FIELD(itemName), FIELD(itemSprite), FIELD(itemType), FIELD(stackLimit),
            FIELD(description), FIELD(burnTime), FIELD(itemCatagory), FIELD(metaData);
    }
    // Adds to the block above rather than replacing it. An ElectricBase passes four of these tests
    // and gets 9 + 7 + 3 + 4 = 23 fields.
    if constexpr (IsKind<Definition, BlockBase>) {
        FIELD(breakTime), FIELD(materialType), FIELD(colliderType), FIELD(blockDropMode), FIELD(altDropItems),
            FIELD(transparency), FIELD(isTrigger);
    }
    if constexpr (IsKind<Definition, ToolBase>) {
        FIELD(efficientBlocks), FIELD(toolType), FIELD(speedMultiplier), FIELD(durability), FIELD(damage),
            FIELD(attackSpeed);
    }
    if constexpr (IsKind<Definition, FoodBase>) {
        FIELD(foodValue);
    }
    if constexpr (IsKind<Definition, SaplingBase>) {
        FIELD(tree);
    }
    if constexpr (IsKind<Definition, BasePlant>) {
        // A list of sprites is authored as a count, from which the reader builds the names,
        // whereas other lists are written out in full.
        FIELD(altSprites), FIELD(growthTime);
    }
    if constexpr (IsKind<Definition, ContainerBase>) {
        FIELD(slotCount), FIELD(tileTypes);
    }
    if constexpr (IsKind<Definition, DecorativeBase>) {
        FIELD(sprites), FIELD(lightLevel), FIELD(hasColour), FIELD(lightColour);
    }
    if constexpr (IsKind<Definition, ConnectorBase>) {
        // Cables and batteries take these from here, so the ElectricBase block must not list them
        // again.
        FIELD(altSprites), FIELD(tileable), FIELD(tileTypes);
    }
    if constexpr (IsKind<Definition, ElectricBase>) {
        FIELD(maxPowerStorage), FIELD(inputRate), FIELD(outputRate), FIELD(priority);
    }
    if constexpr (IsKind<Definition, GeneratorBase>) {
        // `recipes` is authored as the name of a recipe table. GeneratorBase derives straight from
        // BlockBase, not from ConnectorBase, so it lists altSprites and tileTypes itself.
        FIELD(recipes), FIELD(maxPowerStorage), FIELD(transferRate), FIELD(altSprites), FIELD(tileTypes),
            FIELD(inputsAmount), FIELD(energyGeneratedPerTick), FIELD(tickSpeed);
    }
    if constexpr (IsKind<Definition, ThermalGeneratorBase>) {
        FIELD(maxLavaStorage), FIELD(lavaUsedPerOperation), FIELD(burnLength);
    }
    if constexpr (IsKind<Definition, ItemTransferBase>) {
        FIELD(transferRate), FIELD(TickTime), FIELD(storageSlots);
    }
    if constexpr (IsKind<Definition, FilterPipeBase>) {
        // A filter pipe is an ItemTransferBase too, so transferRate, TickTime and storageSlots
        // have been visited already.
        FIELD(slotsPerFilter);
    }
    if constexpr (IsKind<Definition, LargeBlockBase>) {
        FIELD(size);
    }
    if constexpr (IsKind<Definition, LiquidTransferBase>) {
        FIELD(maxLiquidStorage), FIELD(transferRate), FIELD(priority);
    }
    if constexpr (IsKind<Definition, MachineBase>) {
        FIELD(recipes), FIELD(powered), FIELD(maxPowerStorage), FIELD(powerUsedPerOperation),
            FIELD(processTime), FIELD(inputsAmount), FIELD(outputAmount), FIELD(fuelSlot), FIELD(altSprites),
            FIELD(tileTypes);
    }
    if constexpr (IsKind<Definition, WaterMachineBase>) {
        FIELD(maxWaterStorage), FIELD(waterUsedPerOperation);
    }
    if constexpr (IsKind<Definition, RecipeBase>) {
        FIELD(catagory), FIELD(recipeItems), FIELD(finalItem), FIELD(requiresWorkbench), FIELD(sortOrder);
    }
    if constexpr (IsKind<Definition, MachineRecipeBase>) {
        FIELD(timeMultiplier), FIELD(powerMultiplier), FIELD(recipeItems), FIELD(finalItem), FIELD(altItems),
            FIELD(altFunctionRecipe);
    }
    if constexpr (IsKind<Definition, TreeBase>) {
        // The two leaf times are spelled differently, minLeafDeacyTime and maxLeafDecayTime, and
        // the data has to follow each.
        FIELD(name), FIELD(sapling), FIELD(log), FIELD(leaf), FIELD(silk), FIELD(infectedLeaf),
            FIELD(fruitDrop), FIELD(saplingChance), FIELD(fruitChance), FIELD(minGrowTime),
            FIELD(maxGrowTime), FIELD(minTreeHeight), FIELD(maxTreeHeight), FIELD(minLeafWidth),
            FIELD(maxLeafWidth), FIELD(minLeafDeacyTime), FIELD(maxLeafDecayTime);
    }
    if constexpr (IsKind<Definition, MobDropBase>) {
        FIELD(name), FIELD(dropChanceItems);
    }
    if constexpr (IsKind<Definition, SkinBase>) {
        FIELD(productName), FIELD(spritePrefix);
    }
    if constexpr (IsKind<Definition, ProgressItem>) {
        // Reached through a chapter's progressItems, where the reader calls ReadAll for each
        // element.
        FIELD(title), FIELD(info), FIELD(image), FIELD(eventName), FIELD(objectiveNumRequired);
    }
    if constexpr (IsKind<Definition, Chapter>) {
        FIELD(chapterTitle), FIELD(progressItems), FIELD(rewardsItems), FIELD(achievementName),
            FIELD(achievementSprite), FIELD(milestone), FIELD(leaderBoardName);
    }
    if constexpr (IsKind<Definition, TrackerWrapper>) {
        FIELD(eventName), FIELD(objectiveStat), FIELD(objectiveNumRequired), FIELD(numRequired),
            FIELD(achievementName), FIELD(achievementSprite), FIELD(achievementDisplayName), FIELD(IsVisible),
            FIELD(statDisplayName);
    }
    if constexpr (IsKind<Definition, AdItemBracket>) {
        // The required chapters are read as plain texts and are not looked up by the reader.
        FIELD(itemLine), FIELD(numOfItemsToShow), FIELD(numOfAltItemToShow), FIELD(mainRewardItems),
            FIELD(altRewardItems), FIELD(chapterCompletedRequired);
    }
#undef FIELD
}

}  // namespace brindlecot
