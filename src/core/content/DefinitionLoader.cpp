/*
 * Reads the JSON data files into memory and builds the game's definitions from their texts.
 * ReadDataFiles maps each file's path to its text, and LoadDefinitions hands that map to a Loader
 * that is used once. The Loader works in two passes over the items: the first creates them and
 * keeps their readers, the second fills in their fields once tables and trees can be looked up.
 * Recipes, chapters and the other lists follow, and a required file that is absent ends the load
 * with an AssetError.
 */
#include "core/content/DefinitionLoader.h"

#include "core/content/EntryReader.h"
#include "engine/platform/AssetError.h"
#include "engine/platform/Files.h"

namespace brindlecot {
namespace {

/// Items refer to each other, to trees and to recipe tables, which all refer to items. So every item is
/// created first, and read in full only when everything it can name exists.
class Loader {
public:
    Loader(const DataFileTexts& files, MissingSprites missingSprites) : files(files) {
        references.missingSprites = missingSprites;
    }

    // Callable only on a temporary, because the result is moved out and the Loader is spent
    // afterwards.
    Definitions Load() && {
        for (const auto& [file, text] : files) {
            if (file.starts_with(DataFiles::kItemFolder)) CreateItems(file);
        }
        ReadRecipeTables();
        ReadList(DataFiles::kTrees, "name", loaded.trees);
        // Pointers to the trees are taken only now that the list is full, since a growing vector
        // would move its elements and leave earlier pointers dangling.
        for (const TreeBase& tree : loaded.trees) references.trees.emplace(tree.name, &tree);
        FinishItems();
        ReadRecipes();
        ReadList(DataFiles::kCreatureDrops, "name", loaded.mobDrops);
        ReadList(DataFiles::kSkins, "productName", loaded.skins);
        ReadList(DataFiles::kChapters, "chapterTitle", loaded.chapters);
        ReadList(DataFiles::kTrackers, "eventName", loaded.trackerList);
        ReadList(DataFiles::kAdverts, "bracket", loaded.adItemBrackets);
        TrackObjectives();
        return std::move(loaded);
    }

private:
    std::vector<EntryReader> Open(std::string_view file, const char* nameField) const {
        const auto found = files.find(file);
        if (found == files.end()) throw AssetError(file, "the file is missing");
        std::vector<EntryReader> readers;
        for (Entry& entry : ParseEntries(file, found->second)) {
            readers.emplace_back(file, std::move(entry), nameField, references);
        }
        return readers;
    }

    template <typename Definition>
    void ReadList(std::string_view file, const char* nameField, std::vector<Definition>& list) const {
        for (EntryReader& reader : Open(file, nameField)) reader.ReadAll(list.emplace_back());
    }

    static std::unique_ptr<ItemBase> CreateItem(EntryReader& reader) {
        std::string kind;
        reader.Read("kind", kind);
        std::unique_ptr<ItemBase> item;
        ForEachItemKind([&]<typename Kind>(std::string_view name, std::type_identity<Kind>) {
            if (name == kind) item = std::make_unique<Kind>();
        });
        if (!item) reader.Refuse("the name of an item class", kind);
        // Stacks of the item are read before the item itself, and start with its metaData.
        if (item->As<ToolBase>()) reader.Read("durability", item->metaData);
        reader.Read("metaData", item->metaData);
        return item;
    }

    void CreateItems(const std::string& file) {
        for (EntryReader& reader : Open(file, "itemName")) {
            reader.Default("itemSprite", SpriteNameOf(reader.GetName()));
            // The pointer stays valid while `loaded.items` grows, because the vector moves the
            // unique_ptr and not the item it owns.
            references.items.emplace(reader.GetName(), loaded.items.emplace_back(CreateItem(reader)).get());
            loaded.itemFiles.emplace(reader.GetName(), file);
            // Moved last, since the lines above still need the reader's name. Each entry adds one
            // item and one reader, which keeps the two lists in step for FinishItems.
            itemReaders.push_back(std::move(reader));
        }
    }

    void FinishItems() {
        for (std::size_t index = 0; index < itemReaders.size(); ++index) {
            // Visits the item as its concrete class, so that ReadAll gets that class and not just
            // ItemBase.
            VisitAsOwnKind(*loaded.items[index],
                           [&](std::string_view, auto& item) { itemReaders[index].ReadAll(item); });
        }
    }

    const std::vector<MachineRecipeBase>& GetTable(std::string_view name) const {
        const auto found = references.recipeTables.find(name);
        if (found == references.recipeTables.end()) {
            throw AssetError(DataFiles::kMachineRecipes, fmt::format("expected a table \"{}\"", name));
        }
        return found->second;
    }

    void ReadRecipeTables() {
        for (EntryReader& reader : Open(DataFiles::kMachineRecipes, "table")) {
            // The first entry of a table creates it, and later entries of the same name are
            // appended to it.
            std::vector<MachineRecipeBase>& table = references.recipeTables[reader.GetName()];
            reader.ReadAll(table.emplace_back());
            // Numbers the rows from 0 within their table: the third row of "sieving" has size 3 by
            // now and is named "sieving 2".
            table.back().name = fmt::format("{} {}", reader.GetName(), table.size() - 1);
        }
        // Sieving keeps its whole table, the other two just their first row. That row exists,
        // because a table is created together with its first entry and GetTable throws when there
        // is none.
        loaded.handRecipes = {.sieve = GetTable("sieving"),
                              .crucible = GetTable("hand melting").front(),
                              .barrel = GetTable("composting").front()};
    }

    /// Recipes are listed to the player in the order they are authored in.
    void ReadRecipes() {
        for (EntryReader& reader : Open(DataFiles::kRecipes, "finalItem")) {
            // Taken before the recipe is appended, so the first gets 0, the second 1 and so on.
            reader.Default("sortOrder", loaded.recipes.size());
            reader.ReadAll(loaded.recipes.emplace_back());
        }
    }

    /// An objective completes only through a tracker of its name, so each is given one.
    void TrackObjectives() {
        auto& trackers = loaded.trackerList;
        for (const Chapter& chapter : loaded.chapters) {
            for (const ProgressItem& objective : chapter.progressItems) {
                const auto found =
                    std::ranges::find(trackers, objective.eventName, &TrackerWrapper::eventName);
                // Reuses the tracker of that name or appends a new one. The objective's required
                // number replaces the tracker's own, and if two objectives share a name, the later
                // one decides: 5 and then 10 leaves 10. Chapters and trackers must both have been
                // read by now.
                TrackerWrapper& tracker = found != trackers.end() ? *found : trackers.emplace_back();
                tracker.eventName = objective.eventName;
                tracker.objectiveStat = true;
                tracker.objectiveNumRequired = objective.objectiveNumRequired;
            }
        }
    }

    const DataFileTexts& files;
    References references;
    Definitions loaded;
    std::vector<EntryReader> itemReaders;  ///< One for each of `loaded.items`.
};

}  // namespace

DataFileTexts ReadDataFiles(const std::filesystem::path& root) {
    DataFileTexts files;
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an empty walk instead of an
    // exception here; the load then fails at the first file it requires.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(root / DataFiles::kFolder, missing)) {
        if (entry.path().extension() != ".json") continue;
        // Keys are relative to the root and use forward slashes on every platform, so that they
        // can match the DataFiles names.
        const std::string file = entry.path().lexically_relative(root).generic_string();
        auto text = Files::Read(entry.path());
        if (!text) throw AssetError(file, "cannot be read");
        files.emplace(file, std::move(*text));
    }
    return files;
}

Definitions LoadDefinitions(const DataFileTexts& files, MissingSprites missingSprites) {
    return Loader(files, missingSprites).Load();
}

}  // namespace brindlecot
