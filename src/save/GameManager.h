#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Scenes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "save/SaveParticipants.h"
#include "save/records/SavedList.h"

namespace brindlecot {

/// Lives for the whole run of the app. It holds the live record of the world being played, starts that
/// world when its scene has loaded, saves it, and is the door to the game service.
///
/// Times in the live record are always on the running game clock: they are rebased, all at once, just
/// before the world starts. A block compares them with the game time and never looks at `saveTime`.
class GameManager final : public Component, public Singleton<GameManager> {
public:
    /// The first one stays; a later one destroys itself.
    GameManager();

    /// The live record. While no world is selected it is a new world that is never written.
    SavedList& GetActiveSave() { return *m_activeSavedList; }
    /// Empty for a world that is never written.
    const std::string& GetActiveSaveName() const { return m_activeSaveName; }

    /// Selects the menu's cached world of that name unless one is selected already, and gives the selected
    /// world's record, or null.
    SavedList* LoadGame(const std::string& saveName = {},
                        const std::function<void(SavedList*)>& callback = {});
    /// Whether a world is selected, from its choice until the menu is reached again.
    bool HasSelectedWorld() const { return hasLoaded; }

    /// Makes the record live until the menu is reached. No world may be running, as its blocks refer into
    /// the previous record. Under an empty name, as for the tutorial, saves succeed and write nothing.
    void SelectWorld(std::string saveName, std::shared_ptr<SavedList> record);

    void SetWorld(ISavedWorld& savedWorld) { world = savedWorld; }
    void AddContributor(ISaveContributor& contributor);
    void SetThumbnailTaker(IThumbnailTaker& taker) { thumbnailTaker = taker; }

    /// The scene that loaded last, which is the world even while the menu is still beside it.
    int GetSceneIndex() const;
    bool IsCreative() const { return GetSceneIndex() == Scenes::kCreative; }
    bool IsGameReached() const { return GetSceneIndex() > Scenes::kMenu; }

    /// Completes the live record and writes it; before the world has loaded it writes nothing and counts as
    /// a failed save. It ends the player's "SaveGame" handler: to save the game, raise that event.
    void SaveAll();

    /// Writes the live record as it stands, and tells the player when that fails.
    void SaveData();

    /// Whether the latest save succeeded.
    bool IsGameSaved() const { return gameSaved; }

    /// Seconds of game time spent in this world, brought up to date in its record too.
    float GetTimePlayed();

    std::string GameDataToByteArray() const;

    // The game service's answers to these are of no consequence.
    static void SignIn();
    static void UnlockAchievement(const std::string& id);
    static void IncrementAchievement(const std::string& id, int stepsToIncrement);
    static void AddScoreToLeaderboard(const std::string& leaderboardId, std::int64_t score);
    static void ShowAchievementsUI();
    static void ShowLeaderboardsUI();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnSceneLoaded(Scene& scene) override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;

    void StartWorld();
    void ReleaseWorld();

    std::shared_ptr<SavedList> m_activeSavedList;
    std::string m_activeSaveName;
    Handle<ISavedWorld> world;
    Handle<IThumbnailTaker> thumbnailTaker;
    std::vector<Handle<ISaveContributor>> contributors;
    /// The game time at which the running world's play time would have been zero. Measuring from it loses
    /// nothing, where adding small steps to a large float would.
    std::optional<double> playTimeOrigin;
    int sceneIndexPriv = Scenes::kLaunch;
    bool hasLoaded = false;
    bool gameSaved = false;
};

/// The live record of the world being played.
inline SavedList& ActiveSave() {
    return GameManager::instance->GetActiveSave();
}

}  // namespace brindlecot
