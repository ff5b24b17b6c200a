#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/Scenes.h"
#include "driver/Driver.h"
#include "engine/platform/TemporaryFolder.h"
#include "inventory/InventoryScreen.h"
#include "inventory/PlayerInventory.h"
#include "save/GameManager.h"
#include "world/WorldManager.h"

namespace brindlecot {

using namespace std::chrono_literals;

/// The real app in a data folder of its own, with short cuts into a world. Tests and benchmarks build on it.
class Sandbox {
public:
    static constexpr const char* kWorldName = "Sandbox";

    /// How long after a load the blocks' timers go on, once every block of the load has been set up.
    static constexpr std::chrono::duration<double> kSetUpDelay{WorldManager::kSetUpDelay};

    Sandbox();

    /// Starts the app afresh on the same data folder, at its launch scene.
    void Restart();

    /// Goes straight into a world, past the menus, and runs until its blocks have been set up.
    void StartWorld(SavedList world);
    void StartNewSurvivalWorld() { StartWorld(SavedList::NewWorld(false)); }
    void StartNewCreativeWorld() { StartWorld(SavedList::NewWorld(true)); }

    /// A world at noon that is a floor of stone along row 1 from x = -20 to 20, with the player standing on
    /// it at x = -3 and holding nothing.
    static SavedList FlatWorld(bool creative = false);
    void StartFlatWorld(bool creative = false) { StartWorld(FlatWorld(creative)); }

    /// Saves, ends the app, and enters the world from its file. Returns when the blocks have been set up,
    /// which is when their timers go on: kSetUpDelay after the load.
    void SaveAndReload();

    /// The same, but returns after the first frame of the loaded world.
    void SaveAndBeginReload();

    void Run(std::chrono::duration<double> time) { driver->Wait(time.count()); }

    /// Places a block as the player's touch would, whatever the reach and the support.
    const Tile& Place(std::string_view blockName, Site site);
    const Tile& Place(std::string_view blockName, Cell cell) { return Place(blockName, Site{cell}); }

    /// Lets the blocks just placed be set up and announced to their neighbours, with a few frames to spare
    /// for what falls due on the announcement's own frame.
    void Settle() { Run(std::chrono::duration<double>(WorldManager::kAnnounceDelay) + 0.05s); }

    /// Empty for a free site.
    static std::string NameAt(Site site);
    static std::string NameAt(Cell cell) { return NameAt(Site{cell}); }

    /// The behaviour that must be there; throws when it is not.
    template <class T>
    static T& BlockAt(Site site) {
        if (T* behaviour = GetWorld().FindBehaviour<T>(site)) return *behaviour;
        throw std::logic_error(fmt::format("({}, {}) on layer {} holds \"{}\", without that behaviour",
                                           site.cell.x, site.cell.y, site.layer, NameAt(site)));
    }
    template <class T>
    static T& BlockAt(Cell cell) {
        return BlockAt<T>(Site{cell});
    }

    /// The saved record of a block that must have one in these tables; throws when it has none.
    template <class Record>
    static Record& RecordAt(LayerTables<Record>& tables, Site site) {
        if (Record* record = tables[site.layer].Find(site.cell)) return *record;
        throw std::logic_error(fmt::format("\"{}\" at ({}, {}) on layer {} has no such record", NameAt(site),
                                           site.cell.x, site.cell.y, site.layer));
    }

    static FacingDirect FacingAt(Site site) {
        return RecordAt(ActiveSave().savableBlocks.rotatableBlockDictionary, site);
    }

    static const ItemBase& Item(std::string_view name) { return GetData().Item(name); }
    /// The name of an item that the code knows by its id.
    static const std::string& NameOf(int itemID) { return GetData().Item(itemID).itemName; }

    /// The stacks lying in the world, and how many units of one item they hold.
    static std::vector<ItemAndAmount> Drops();
    static int CountDropped(std::string_view itemName);
    /// In the toolbar, the bag or lying in the world: whatever the player has not lost.
    static int CountCarriedOrDropped(std::string_view itemName) {
        return Count(itemName) + CountDropped(itemName);
    }

    static ItemAndAmount Units(std::string_view itemName, int amount = 1);

    /// The drawing order of every sprite of the player's body and what it holds.
    static std::vector<std::uint64_t> PlayerSortKeys();

    /// A whole stack of a block or a material.
    static constexpr int kFullStack = 99;
    /// Leaves no room in the store for anything.
    static void FillWithStone(SlotStore& store) {
        for (int slot = 0; slot < store.GetSize(); ++slot) store.Set(slot, Units("Stone", kFullStack));
    }

    /// Hands the player new units, which go where picked-up ones would.
    static void Give(std::string_view itemName, int amount = 1);

    /// Puts a new stack into the selected toolbar slot, in place of what was there.
    static void Hold(std::string_view itemName, int amount = 1);

    /// The units in the toolbar and the bag, whatever their metaData.
    static int Count(std::string_view itemName);

    /// The stacks among these slots, without the empty ones.
    static std::vector<ItemAndAmount> StacksIn(std::span<const ItemAndAmount> slots);
    static int CountIn(std::span<const ItemAndAmount> slots, std::string_view itemName);

    /// The words of a widget that must be on screen; throws when it is not.
    std::string TextOf(std::string_view widgetId) const;
    /// A widget that must be on screen, with its words; throws when it is not.
    WidgetInfo ShownWidget(std::string_view widgetId) const;

    /// How many times the game raises the stat from now on, for as long as this world runs. Once for a stat
    /// in each world.
    const int& CountTracked(std::string_view stat);

    /// Keeps the screen as NAME.png in the folder that BRINDLECOT_SHOTS names, when it names one.
    void ShootIfAsked(std::string_view name);

    TemporaryFolder folder;

    /// What the next start uses.
    EngineConfig config;
    std::optional<Driver> driver;

private:
    void Enter(std::shared_ptr<SavedList> world);

    std::map<std::string, int, std::less<>> tracked;
};

}  // namespace brindlecot
