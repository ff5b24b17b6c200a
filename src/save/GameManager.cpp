/*
 * Carries the live record through a world's life: selected by name, started once its scene has
 * loaded, completed and written on a save, and replaced by a blank one when the menu loads. The
 * app's callbacks drive this, and leaving the foreground or quitting raises the save event instead
 * of writing directly. Play time is worked out from an origin on the game clock, not counted up.
 * The achievement and leaderboard methods just pass their calls on to the game service.
 */
#include "save/GameManager.h"

#include "core/EventManager.h"
#include "core/Localisation.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "save/WorldBytes.h"
#include "save/WorldFiles.h"
#include "save/WorldSaveManager.h"
#include "services/Services.h"

namespace brindlecot {
namespace {

double Now() {
    return GetEngine().GetClock().GetTime();
}

/// The app may be killed at any time after it has left the foreground.
void SaveOnLeavingTheForeground() {
    EventManager::TriggerEvent(Events::kResetCrafting);
    EventManager::TriggerEvent(Events::kSaveGame);
}

}  // namespace

// A blank record is put in place at once, because GetActiveSave dereferences the pointer without a
// check.
GameManager::GameManager() : Singleton(this, Keep::First) {
    ReleaseWorld();
}

void GameManager::OnCreate() {
    // A later manager leaves before it is kept across scenes or has requested any calls, so it
    // does not react to the app beside the first.
    if (instance != this) return Destroy();
    GetObject().KeepAcrossScenes();
    for (Call call : {Call::FirstFrame, Call::SceneLoaded, Call::AppState}) Request(call);
}

void GameManager::OnFirstFrame() {
    GameService& service = GetServices().GetGameService();
    service.Start();
    if (!service.IsSignedIn()) SignIn();
}

void GameManager::OnSceneLoaded(Scene& scene) {
    sceneIndexPriv = scene.GetIndex();
    if (sceneIndexPriv == Scenes::kMenu) {
        ReleaseWorld();
    } else if (world) {
        StartWorld();
    }
}

void GameManager::OnAppPause(bool paused) {
    if (paused) SaveOnLeavingTheForeground();
}

void GameManager::OnAppFocus(bool focused) {
    if (!focused) SaveOnLeavingTheForeground();
}

void GameManager::OnAppQuit() {
    EventManager::TriggerEvent(Events::kResetCrafting);
    EventManager::TriggerEvent(Events::kQuitting);
    // The save is raised last, after the events whose handlers may still change what is to be
    // saved.
    EventManager::TriggerEvent(Events::kSaveGame);
}

// Times are rebased before Init, which restores the world from this record. As an example of the
// origin, a world with 120 seconds played that starts at clock time 500 gets 380; at clock time
// 560, GetTimePlayed then gives 180.
void GameManager::StartWorld() {
    m_activeSavedList->RebaseTimes(Now());
    // A world's play time runs from its own start: time spent in the menus or in another world is not its
    // own, and charged to it, it would reorder the world list and sway the choice between cloud copies.
    playTimeOrigin = Now() - m_activeSavedList->playerSave.playTime;
    world->Init(sceneIndexPriv);
}

void GameManager::ReleaseWorld() {
    SelectWorld({}, std::make_shared<SavedList>(SavedList::NewWorld(false)));
    // SelectWorld has just set this flag, so it must be cleared afterwards. Left set, it would
    // keep LoadGame from looking up the player's choice.
    hasLoaded = false;
}

SavedList* GameManager::LoadGame(const std::string& saveName,
                                 const std::function<void(SavedList*)>& callback) {
    if (!hasLoaded && WorldSaveManager::instance) {
        if (auto record = WorldSaveManager::instance->GetSelectedSave(saveName))
            SelectWorld(saveName, record);
    }
    // The callback also runs when nothing could be selected, and then receives null. The manager
    // keeps ownership of the record behind the raw pointer.
    SavedList* selected = hasLoaded ? m_activeSavedList.get() : nullptr;
    if (callback) callback(selected);
    return selected;
}

void GameManager::SelectWorld(std::string saveName, std::shared_ptr<SavedList> record) {
    m_activeSaveName = std::move(saveName);
    m_activeSavedList = std::move(record);
    // Until StartWorld sets a new origin, GetTimePlayed returns the time stored in the record.
    // With the old origin it would overwrite that with the previous world's time.
    playTimeOrigin.reset();
    hasLoaded = true;
}

void GameManager::AddContributor(ISaveContributor& contributor) {
    // Contributors leave by being destroyed, so their dead handles are cleared out here before the
    // list grows.
    std::erase_if(contributors, [](const auto& known) { return !known; });
    contributors.emplace_back(contributor);
}

int GameManager::GetSceneIndex() const {
    const Scene* active = GetEngine().GetScenes().GetActiveScene();
    // Before the first scene callback the stored index is still kLaunch, so the active scene is
    // asked, if there is one.
    return sceneIndexPriv == Scenes::kLaunch && active ? active->GetIndex() : sceneIndexPriv;
}

void GameManager::SaveAll() {
    if (!world || !world->CanSave()) {
        // A save that was never made must not pass for one, though an earlier one succeeded.
        gameSaved = false;
        return;
    }
    // Called for its side effect: it brings the play time in the record up to date before the
    // write.
    GetTimePlayed();
    for (const auto& contributor : contributors) {
        if (contributor) contributor->ContributeTo(*m_activeSavedList);
    }
    m_activeSavedList->StampSaveTime(Now());
    SaveData();
    for (const auto& contributor : contributors) {
        if (contributor) contributor->Written();
    }
    // The contributors have taken back what they lent by now, whether or not the write worked. A
    // world without a name gets no thumbnail but still raises the event.
    if (!gameSaved) return;
    if (thumbnailTaker && !m_activeSaveName.empty()) thumbnailTaker->TakeSaveScreenShot(m_activeSaveName);
    EventManager::TriggerEvent(Events::kSaveObjects);
}

void GameManager::SaveData() {
    gameSaved = m_activeSaveName.empty() || WorldFiles::Save(m_activeSaveName, *m_activeSavedList);
    if (!gameSaved) SendMessage(Localised("save.failed"));
}

float GameManager::GetTimePlayed() {
    float& playTime = m_activeSavedList->playerSave.playTime;
    if (playTimeOrigin) playTime = static_cast<float>(Now() - *playTimeOrigin);
    return playTime;
}

std::string GameManager::GameDataToByteArray() const {
    return SerializeToByteArray(m_activeSavedList.get());
}

void GameManager::SignIn() {
    GetServices().GetGameService().SignIn();
}

void GameManager::UnlockAchievement(const std::string& id) {
    GetServices().GetGameService().ReportProgress(id, GameService::kComplete);
}

void GameManager::IncrementAchievement(const std::string& id, int stepsToIncrement) {
    GetServices().GetGameService().IncrementAchievement(id, stepsToIncrement);
}

void GameManager::AddScoreToLeaderboard(const std::string& leaderboardId, std::int64_t score) {
    GetServices().GetGameService().ReportScore(leaderboardId, score);
}

void GameManager::ShowAchievementsUI() {
    GetServices().GetGameService().ShowAchievementsUI();
}

void GameManager::ShowLeaderboardsUI() {
    GetServices().GetGameService().ShowLeaderboardsUI();
}

}  // namespace brindlecot
