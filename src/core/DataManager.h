#pragma once

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/definitions/Definitions.h"

namespace brindlecot {

/// The item database: every definition, indexed. Lookups are exact and give null for what is not there;
/// of two definitions with one key, the earlier wins.
class DataManager {
public:
    explicit DataManager(Definitions loaded);

    const ItemBase* GetItemByID(int id) const;
    /// The empty item for an id that names none, as a saved filter or choice may.
    const ItemBase& ItemOrEmpty(int id) const;
    const ItemBase* GetItemByName(std::string_view name) const;
    /// Null also for an item that is no block.
    const BlockBase* GetBlockByName(std::string_view name) const;
    /// The first crafting recipe that makes the item of this name.
    const RecipeBase* GetRecipeByName(std::string_view name) const;
    const TreeBase* GetTreeByName(std::string_view name) const;
    const MobDropBase* GetMobDropByName(std::string_view name) const;

    /// For the ids and names that the game relies on (ItemIds.h); throws AssetError when the item is missing.
    const ItemBase& Item(int id) const;
    const ItemBase& Item(std::string_view name) const;

    std::span<const ItemBase* const> ReturnAllItems() const { return items; }
    /// How many items the item files define, a template counting once for each item it makes. Nothing in
    /// play asks.
    int GetNumberOfItems() const { return static_cast<int>(items.size()); }
    /// What the creative list shows under a crafting tab.
    std::vector<const ItemBase*> GetCreativeItems(RecipeCatagory tab) const;

    std::span<const RecipeBase> GetRecipes() const { return definitions.recipes; }
    const HandRecipes& GetHandRecipes() const { return definitions.handRecipes; }
    std::span<const TreeBase> GetTrees() const { return definitions.trees; }
    std::span<const MobDropBase> GetMobDrops() const { return definitions.mobDrops; }
    std::span<const SkinBase> GetSkins() const { return definitions.skins; }
    std::span<const Chapter> GetChapters() const { return definitions.chapters; }
    std::span<const TrackerWrapper> GetTrackers() const { return definitions.trackerList; }
    std::span<const AdItemBracket> GetAdBrackets() const { return definitions.adItemBrackets; }

    /// The file in which an item is authored, for error messages.
    const std::string& GetFileOf(const ItemBase& item) const {
        return definitions.itemFiles.at(item.itemName);
    }

private:
    Definitions definitions;
    std::vector<const ItemBase*> items;
    std::unordered_map<int, const ItemBase*> itemsByID;
    std::unordered_map<std::string_view, const ItemBase*> itemsByName;
    std::unordered_map<std::string_view, const RecipeBase*> recipesByName;
};

/// The packaged definitions, loaded at the first call and kept for the whole process. Throws AssetError.
const DataManager& GetData();

}  // namespace brindlecot
