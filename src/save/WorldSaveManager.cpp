/*
 * Carries out the menu's requests on worlds against three stores: the files on disk, a map of the
 * records read by the latest listing, and the cloud component. A listing empties and refills the
 * map. Creating a world writes a file, reports to the caller and then takes the same path into the
 * game as an existing world. OnCreate sets the cloud pointer, so it has to run before a call that
 * passes through to the cloud.
 */
#include "save/WorldSaveManager.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "save/CloudCopies.h"
#include "save/GameManager.h"
#include "save/WorldFiles.h"

namespace brindlecot {
namespace {

using WorldFiles::NameFault;

/// Gives the key of the text that says why the world was not created, or nothing.
std::string_view TryToCreate(const std::string& saveName, bool isCreative) {
    const NameFault fault = WorldFiles::CheckName(saveName);
    if (fault == NameFault::HasExtension) return "save.name_has_dot";
    if (fault == NameFault::TooLong) return "save.name_too_long";
    // Has to come before Save, which would otherwise replace the world that already has this name.
    if (WorldFiles::IsTaken(saveName)) return "A Save already exists with that name, please use another name";
    return WorldFiles::Save(saveName, SavedList::NewWorld(isCreative)) ? "" : "save.create_failed";
}

}  // namespace

WorldSaveManager::WorldSaveManager(SceneLoader sceneLoader)
    : Singleton(this, Keep::First), loadScene(std::move(sceneLoader)) {}

void WorldSaveManager::OnCreate() {
    // A later instance leaves here with `cloud` still null and without asking for a first frame,
    // so it never lists the folder from there.
    if (instance != this) return Destroy();
    cloud = &GetObject().AddComponent<CloudCopies>();
    Request(Call::FirstFrame);
}

void WorldSaveManager::SetWorldList(IWorldList& list) {
    cloud->SetWorldList(list);
}

std::vector<WorldSaveManager::SaveListContainer> WorldSaveManager::GetAllLocalSaves() {
    m_allSaveDatas.Clear();
    unreadable.clear();
    std::vector<SaveListContainer> saves;
    for (std::string& name : WorldFiles::List()) {
        if (auto record = WorldFiles::Load(name)) {
            saves.push_back({name, m_allSaveDatas.Set(name, record)});
        } else {
            unreadable.push_back(std::move(name));
        }
    }
    // Stable, so worlds with equal play times keep the name order that List() gave them.
    std::ranges::stable_sort(saves, std::greater(), [](const SaveListContainer& save) {
        return save.savedList->playerSave.playTime;
    });
    return saves;
}

std::vector<WorldSaveManager::WorldData> WorldSaveManager::GetAllSavesAsWorldData() {
    std::vector<WorldData> worlds;
    // Refreshes the map and the unreadable names as well, since it goes through the full listing.
    for (const auto& [name, record] : GetAllLocalSaves()) {
        const WorldSaveMode mode = record->creativeSave ? WorldSaveMode::CREATIVE : WorldSaveMode::SURVIVAL;
        worlds.push_back({.worldName = name, .playTime = record->playerSave.playTime, .worldSaveMode = mode});
    }
    return worlds;
}

// The caller shares ownership, so the record outlives a later listing that clears the map.
std::shared_ptr<SavedList> WorldSaveManager::GetSelectedSave(const std::string& saveName) const {
    const auto* cached = m_allSaveDatas.Find(saveName);
    return cached ? *cached : nullptr;
}

void WorldSaveManager::CreateNewSave(const std::string& saveName, bool isCreative,
                                     const CreateCallback& callback) {
    // This fault returns without calling back; the other name faults reach the callback as an
    // error text.
    if (WorldFiles::CheckName(saveName) == NameFault::NotPlain) return;
    // A copy: the callback may close the dialog that owns the name.
    const std::string name = saveName;  // NOLINT(performance-unnecessary-copy-initialization)
    const std::string_view errorKey = TryToCreate(name, isCreative);
    if (!errorKey.empty()) return callback(false, Localised(errorKey));
    callback(true, "");
    PlaySave(name, isCreative);
}

void WorldSaveManager::PlaySave(const std::string& saveName, bool isCreative) {
    GameManager& game = *GameManager::instance;
    // A second tap while the first world is on its way plays nothing more.
    if (game.HasSelectedWorld()) return;
    // A world that was created a moment ago is not in the map yet, so the folder is read again
    // before the game is asked to load it.
    if (!m_allSaveDatas.Contains(saveName)) GetAllLocalSaves();
    if (!game.LoadGame(saveName)) return SendMessage(Localised("save.load_failed"));
    loadScene(isCreative ? Scenes::kCreative : Scenes::kSurvival);
}

void WorldSaveManager::DeleteSave(const std::string& saveName) {
    // The disk goes first: if the file cannot be deleted, the map entry and the cloud copies stay
    // as they were.
    if (!WorldFiles::Delete(saveName)) return SendMessage(Localised("save.delete_failed"));
    m_allSaveDatas.Erase(saveName);
    cloud->Delete(saveName);
}

void WorldSaveManager::UploadSaveToCloud(const std::string& saveName) {
    cloud->Upload(saveName);
}

void WorldSaveManager::PullAllCloudSaves(std::function<void()> callback) {
    cloud->PullAll(std::move(callback));
}

}  // namespace brindlecot
