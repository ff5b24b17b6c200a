/*
 * Puts the real app into a chosen world and reads back what happened there. Entering a world
 * restarts the app, loads the scene for its mode and selects the world, after which callers run
 * the set-up delay if they need working blocks. Most helpers reach the running game through its
 * global accessors, so they need a world to have been entered first.
 */
#include "support/Sandbox.h"

#include <cstdlib>

#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "player/Player.h"
#include "save/WorldFiles.h"
#include "world/DropObject.h"

namespace brindlecot {

Sandbox::Sandbox() {
    config.KeepEverythingIn(folder.GetPath());
}

void Sandbox::Restart() {
    // The old app ends before the new one starts on the same folder; references into the old
    // world, its tiles or its widgets die here.
    driver.reset();
    driver.emplace(config);
}

void Sandbox::StartWorld(SavedList world) {
    Enter(std::make_shared<SavedList>(std::move(world)));
    Run(kSetUpDelay);
}

SavedList Sandbox::FlatWorld(bool creative) {
    SavedList world = SavedList::NewWorld(creative);
    world.saveTime = 1;
    world.weatherSave.currentTime = 12;
    world.playerSave.playerPosition = {-3, 2.52f};
    for (int x = -20; x <= 20; ++x)
        world.savableBlocks.baseBlockDictionary[kMainLayer].Set({x, 1}, std::string(ItemNames::kStone));
    return world;
}

void Sandbox::SaveAndReload() {
    SaveAndBeginReload();
    Run(kSetUpDelay);
}

void Sandbox::SaveAndBeginReload() {
    EventManager::TriggerEvent(Events::kSaveGame);
    // Saves directly when the event has not left the game saved.
    if (!GameManager::instance->IsGameSaved()) GameManager::instance->SaveAll();
    // Read from disk, so that what the test goes on with is what was really written.
    std::shared_ptr<SavedList> world = WorldFiles::Load(kWorldName);
    if (!world) throw std::logic_error("the saved world cannot be read");
    Enter(std::move(world));
}

const Tile& Sandbox::Place(std::string_view blockName, Site site) {
    // The cast is to a reference, so an item that is not a block throws std::bad_cast.
    return GetWorld().PlaceBlock(site, dynamic_cast<const BlockBase&>(Item(blockName)));
}

std::string Sandbox::NameAt(Site site) {
    const Tile* tile = GetWorld().GetTile(site);
    return tile ? tile->block->itemName : "";
}

// Finds drops by way of the physics bodies, so a drop without a body is not listed.
std::vector<ItemAndAmount> Sandbox::Drops() {
    std::vector<ItemAndAmount> stacks;
    for (const RigidBody* body : GetEngine().GetPhysics().GetBodies()) {
        if (const auto* drop = body->GetObject().GetComponent<DropObject>())
            stacks.push_back(drop->GetStack());
    }
    return stacks;
}

std::vector<std::uint64_t> Sandbox::PlayerSortKeys() {
    std::vector<std::uint64_t> keys;
    // A lambda cannot name itself, so it is handed itself to go down the tree; a parent's key
    // comes before those of its children.
    const auto collect = [&keys](const SceneObject& object, const auto& self) -> void {
        if (const auto* renderer = object.GetComponent<SpriteRenderer>())
            keys.push_back(renderer->GetSortKey());
        for (const auto& child : object.GetChildren()) self(*child, self);
    };
    collect(Player::instance->GetObject(), collect);
    return keys;
}

int Sandbox::CountDropped(std::string_view itemName) {
    return CountIn(Drops(), itemName);
}

ItemAndAmount Sandbox::Units(std::string_view itemName, int amount) {
    const ItemBase& item = Item(itemName);
    return {&item, amount, item.metaData};
}

void Sandbox::Give(std::string_view itemName, int amount) {
    GetInventory().AddToBag(Units(itemName, amount));
}

void Sandbox::Hold(std::string_view itemName, int amount) {
    GetInventory().GetToolbar().GetStore().Set(GetInventory().GetActiveSlot(), Units(itemName, amount));
    // The slot was written straight into the store, so the held item has to be brought up to date
    // by hand.
    GetInventory().RefreshHeldItem();
}

int Sandbox::Count(std::string_view itemName) {
    return CountIn(GetInventory().GetToolbar().GetItems(), itemName) +
           CountIn(GetInventory().GetBag().GetItems(), itemName);
}

std::vector<ItemAndAmount> Sandbox::StacksIn(std::span<const ItemAndAmount> slots) {
    std::vector<ItemAndAmount> stacks;
    std::ranges::remove_copy_if(slots, std::back_inserter(stacks), &ItemAndAmount::IsEmpty);
    return stacks;
}

int Sandbox::CountIn(std::span<const ItemAndAmount> slots, std::string_view itemName) {
    int units = 0;
    // The item is read even in an empty slot, so its pointer must never be null.
    for (const ItemAndAmount& stack : slots) units += stack.item->itemName == itemName ? stack.amount : 0;
    return units;
}

std::string Sandbox::TextOf(std::string_view widgetId) const {
    return ShownWidget(widgetId).text;
}

WidgetInfo Sandbox::ShownWidget(std::string_view widgetId) const {
    for (WidgetInfo& widget : driver->GetWidgets()) {
        if (widget.id == widgetId) return std::move(widget);
    }
    throw std::logic_error(fmt::format("no widget \"{}\" is on screen", widgetId));
}

const int& Sandbox::CountTracked(std::string_view stat) {
    // The listener keeps a reference to this entry, which stays valid because a map does not move
    // its elements when others are added. A second call for the same stat in one world would reset
    // the count and add a second listener, so one raise would count 2.
    int& count = tracked[std::string(stat)] = 0;
    EventManager::StartListeningWithStringFloat(
        Events::kTracking, GetWorld(),
        [&count, stat = std::string(stat)](std::string_view raised, float) { count += raised == stat; });
    return count;
}

void Sandbox::ShootIfAsked(std::string_view name) {
    if (const char* shots = std::getenv("BRINDLECOT_SHOTS"))
        driver->Shot(std::filesystem::path(shots) / fmt::format("{}.png", name));
}

void Sandbox::Enter(std::shared_ptr<SavedList> world) {
    Restart();
    // The mode is read before the world is moved into SelectWorld on the next line.
    GetEngine().GetScenes().LoadScene(world->creativeSave ? Scenes::kCreative : Scenes::kSurvival);
    GameManager::instance->SelectWorld(kWorldName, std::move(world));
    driver->RunFrames(1);
}

}  // namespace brindlecot
