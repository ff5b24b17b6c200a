/*
 * Tests the lookups of the game's items, blocks and recipes, and the loading that fills them. Some
 * tests ask the shared data of the real game, so they depend on its content, such as "Dirt" having
 * no recipe. Others build a DataManager of their own, from definitions made by hand or from the
 * real files with two more added, to reach cases that the real data should not hold.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/ItemIds.h"
#include "core/content/Catalogue.h"
#include "core/content/DefinitionLoader.h"
#include "core/content/ItemKinds.h"
#include "engine/platform/AssetError.h"
#include "engine/platform/Resources.h"

namespace brindlecot {
namespace {

using testing::Contains;
using testing::Not;

// Adds a bare item without looking for duplicates or empty keys, so that a test can build
// definitions that clash.
void AddItem(Definitions& definitions, int id, std::string name) {
    ItemBase& item = *definitions.items.emplace_back(std::make_unique<ItemBase>());
    item.itemID = id;
    item.itemName = std::move(name);
}

// The Get lookups answer null for a missing entry, while Item throws, so callers of Item need no
// null check.
TEST(DataManagerTest, LookupsAreExactAndGiveNullForWhatIsNotThere) {
    const DataManager& data = GetData();
    EXPECT_EQ(data.GetItemByID(ItemIds::kDirt), &data.Item("Dirt"));
    EXPECT_EQ(data.GetItemByName("dirt"), nullptr);
    EXPECT_EQ(data.GetItemByID(9999), nullptr);
    // Apple is an item but no block, and on the next line Dirt is an item without a recipe: each
    // lookup answers for its own kind.
    EXPECT_EQ(data.GetBlockByName("Apple"), nullptr);
    EXPECT_EQ(data.GetRecipeByName("Dirt"), nullptr);
    EXPECT_EQ(data.GetRecipeByName("Oak Planks")->recipeItems.at(0).item, &data.Item("Oak Log"));
    EXPECT_THROW(data.Item("Cheese"), AssetError);
}

// Items 1 and 2 share a name, and two others share the id 1, so both lookups have to choose. The
// items with an empty id or name are really there, which makes the null results below mean that
// such keys are refused, not that nothing matched.
TEST(DataManagerTest, TheEarlierOfTwoWinsAndEmptyKeysFindNothing) {
    Definitions definitions;
    AddItem(definitions, 1, "First");
    AddItem(definitions, 1, "Second");
    AddItem(definitions, 2, "First");
    AddItem(definitions, ItemBase::kEmptyID, "");
    AddItem(definitions, 3, "");
    // The recipe makes the item without a name that was added last. Its pointer stays good when
    // the definitions are moved, because the items are held through unique_ptr and keep their
    // addresses.
    definitions.recipes.push_back({.finalItem = {definitions.items.back().get(), 1, 0}});
    const DataManager data(std::move(definitions));
    EXPECT_EQ(data.Item(1).itemName, "First");
    // The items with the ids 1 and 2 are both called "First", and the one added earlier is found.
    EXPECT_EQ(data.Item("First").itemID, 1);
    EXPECT_EQ(data.GetItemByID(ItemBase::kEmptyID), nullptr);
    EXPECT_EQ(data.GetItemByName(""), nullptr);
    EXPECT_EQ(data.GetRecipeByName(""), nullptr);
}

// Item throws on an unknown name, so the two negative checks also show that Wrench and Filler
// Block exist and are merely left out of this tab.
TEST(DataManagerTest, ACreativeTabListsTheItemsOfItsCategory) {
    const auto blocks = GetData().GetCreativeItems(RecipeCatagory::BLOCKS);
    EXPECT_THAT(blocks, Contains(&GetData().Item("Stone")));
    EXPECT_THAT(blocks, Not(Contains(&GetData().Item("Wrench"))));
    EXPECT_THAT(blocks, Not(Contains(&GetData().Item("Filler Block"))));
}

TEST(DataManagerTest, ANewToolHasItsFullDurabilityInEveryRecipeLine) {
    const auto* axe = GetData().Item("Iron Axe").As<ToolBase>();
    EXPECT_GT(axe->durability, 0);
    EXPECT_EQ(axe->metaData, axe->durability);
    EXPECT_EQ(GetData().GetRecipeByName("Iron Axe")->finalItem.metaData, axe->durability);

    // Counts the lines that were compared, since the loop would pass without a word if no recipe
    // held a tool.
    int toolLines = 0;
    for (const RecipeBase& recipe : GetData().GetRecipes()) {
        std::vector<ItemAndAmount> lines = recipe.recipeItems;
        lines.push_back(recipe.finalItem);
        for (const ItemAndAmount& line : lines) {
            // Null for an item of another class, which has no durability to compare.
            const auto* tool = line.item->As<ToolBase>();
            if (!tool) continue;
            ++toolLines;
            EXPECT_EQ(line.metaData, tool->durability)
                << tool->itemName << " for " << recipe.finalItem.item->itemName;
        }
    }
    // The recipe of the Iron Axe gives one line by itself, so more than one means that other lines
    // were compared as well.
    EXPECT_GT(toolLines, 1);
}

// "Early" drops "Late", which is defined in another file. Whichever file is loaded first, the drop
// has to carry the 7, so a stack cannot simply copy the number while its item is still unread.
TEST(DataManagerTest, AStackStartsWithTheMetaDataOfItsItemWhereverThatIsAuthored) {
    DataFileTexts files = ReadDataFiles(Resources::GetRoot());
    files["data/items/aa.json"] = R"({"kind": "BlockBase", "itemID": 900, "itemName": "Early",
                                      "itemSprite": "stone", "altDropItems": ["2 Late"]})";
    files["data/items/zz.json"] =
        R"({"kind": "ItemBase", "itemID": 901, "itemName": "Late", "itemSprite": "stone", "metaData": 7})";
    const DataManager data(LoadDefinitions(files, MissingSprites::Tolerate));
    EXPECT_EQ(data.GetBlockByName("Early")->altDropItems.at(0).metaData, 7);
}

TEST(DataManagerTest, TheCatalogueGivesKindsIdsAndInlineRecipes) {
    const nlohmann::json items = DescribeCatalogue(GetData())["items"];
    const auto furnace = std::find_if(items.begin(), items.end(), [](const auto& item) {
        return item["itemID"] == ItemIds::kStoneFurnace;
    });
    // An ASSERT, because the lines below dereference the iterator.
    ASSERT_NE(furnace, items.end());
    EXPECT_EQ((*furnace)["kind"], "MachineBase");
    EXPECT_EQ((*furnace)["itemType"], "MACHINES");
    // The catalogue names the product of a recipe by its id, not by its name.
    EXPECT_EQ((*furnace)["recipes"][0]["finalItem"]["item"], GetData().Item("Iron Ingot").itemID);
}

}  // namespace
}  // namespace brindlecot
