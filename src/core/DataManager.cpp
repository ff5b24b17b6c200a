/*
 * Owns the loaded definitions and indexes them for lookup. The constructor builds maps from ids
 * and names to pointers into the definitions, so these must not change afterwards. The Get lookups
 * return null on a miss, Item throws, and ItemOrEmpty falls back to the empty item. Trees and mob
 * drops have no index and are searched in order.
 */
#include "core/DataManager.h"

#include <fmt/format.h>

#include "core/content/DefinitionLoader.h"
#include "engine/platform/AssetError.h"
#include "engine/platform/Resources.h"

namespace brindlecot {
namespace {

template <typename Index>
typename Index::mapped_type Find(const Index& index, const typename Index::key_type& key) {
    const auto found = index.find(key);
    return found != index.end() ? found->second : nullptr;
}

template <typename Definition>
const Definition* FindNamed(const std::vector<Definition>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Definition::name);
    return found != list.end() ? &*found : nullptr;
}

const ItemBase& Require(const ItemBase* item, const auto& key) {
    if (!item) throw AssetError(DataFiles::kItemFolder, fmt::format("expected an item {}", key));
    return *item;
}

/// Every crafting tab has the item category of the same name.
ItemCatagory CatagoryOf(RecipeCatagory tab) {
    // Matched by name, not number: BASE is 0 as a crafting tab but 1 as an item category, where
    // NULL_ comes first.
    return ParseEnum<ItemCatagory>(EnumName(tab)).value();
}

}  // namespace

DataManager::DataManager(Definitions loaded) : definitions(std::move(loaded)) {
    for (const auto& item : definitions.items) {
        items.push_back(item.get());
        // emplace leaves an existing key alone, so the first of two items with one id stays. An
        // empty item remains in the list but gets no id entry.
        if (!item->IsEmpty()) itemsByID.emplace(item->itemID, item.get());
        if (!item->itemName.empty()) itemsByName.emplace(item->itemName, item.get());
    }
    for (const RecipeBase& recipe : definitions.recipes) {
        // The name is read before the empty check, so even an empty result must point to an item.
        // The map's key is a view of that item's name.
        const std::string& name = recipe.finalItem.item->itemName;
        if (!recipe.finalItem.IsEmpty() && !name.empty()) recipesByName.emplace(name, &recipe);
    }
}

const ItemBase* DataManager::GetItemByID(int id) const {
    return Find(itemsByID, id);
}

const ItemBase* DataManager::GetItemByName(std::string_view name) const {
    return Find(itemsByName, name);
}

const BlockBase* DataManager::GetBlockByName(std::string_view name) const {
    const ItemBase* item = GetItemByName(name);
    return item ? item->As<BlockBase>() : nullptr;
}

const RecipeBase* DataManager::GetRecipeByName(std::string_view name) const {
    return Find(recipesByName, name);
}

const TreeBase* DataManager::GetTreeByName(std::string_view name) const {
    return FindNamed(definitions.trees, name);
}

const MobDropBase* DataManager::GetMobDropByName(std::string_view name) const {
    return FindNamed(definitions.mobDrops, name);
}

const ItemBase& DataManager::ItemOrEmpty(int id) const {
    const ItemBase* item = GetItemByID(id);
    return item ? *item : ItemBase::Empty();
}

const ItemBase& DataManager::Item(int id) const {
    return Require(GetItemByID(id), id);
}

const ItemBase& DataManager::Item(std::string_view name) const {
    return Require(GetItemByName(name), name);
}

std::vector<const ItemBase*> DataManager::GetCreativeItems(RecipeCatagory tab) const {
    std::vector<const ItemBase*> listed;
    std::ranges::copy_if(
        items, std::back_inserter(listed),
        [catagory = CatagoryOf(tab)](const ItemBase* item) { return item->itemCatagory == catagory; });
    return listed;
}

const DataManager& GetData() {
    // Initialised once, even with several threads calling; if loading throws, the next call tries
    // again. The resource root is read here, so it must be set before the first call.
    static const DataManager data(
        LoadDefinitions(ReadDataFiles(Resources::GetRoot()), MissingSprites::Tolerate));
    return data;
}

}  // namespace brindlecot
