#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "engine/containers/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "save/IWorldList.h"

namespace brindlecot {

class CloudCopies;
struct SavedList;

/// The menu's keeper of the worlds: it lists, creates, plays and deletes them, and copies them to and from
/// the cloud.
class WorldSaveManager final : public Component, public Singleton<WorldSaveManager> {
public:
    struct WorldData {
        std::string worldName;
        float playTime = 0;
        int chaptersComplete = 0;
        WorldSaveMode worldSaveMode = WorldSaveMode::SURVIVAL;
    };

    struct SaveListContainer {
        std::string saveName;
        std::shared_ptr<SavedList> savedList;
    };

    /// Starts the loading screen for a world scene.
    using SceneLoader = std::function<void(int sceneIndex)>;
    /// The error is in the player's language.
    using CreateCallback = std::function<void(bool success, const std::string& error)>;

    static constexpr int kThumbnailWidth = 384;
    static constexpr int kThumbnailHeight = 216;

    /// The first one stays; a later one destroys itself.
    explicit WorldSaveManager(SceneLoader sceneLoader);

    void SetWorldList(IWorldList& list);

    /// Reads the data folder afresh: every readable world, longest play time first.
    std::vector<SaveListContainer> GetAllLocalSaves();
    /// The files that the latest listing could not read, and so left out and left alone, by name.
    const std::vector<std::string>& GetUnreadableSaves() const { return unreadable; }
    std::vector<WorldData> GetAllSavesAsWorldData();

    /// The record that the latest listing read, or null.
    std::shared_ptr<SavedList> GetSelectedSave(const std::string& saveName) const;

    /// Creates the world, reports, and plays it. A name that is empty or no plain file name is ignored.
    void CreateNewSave(const std::string& saveName, bool isCreative, const CreateCallback& callback);

    /// Does nothing when a world is on its way in already.
    void PlaySave(const std::string& saveName, bool isCreative);

    /// Also deletes the world's cloud copies while a player is signed in.
    void DeleteSave(const std::string& saveName);

    /// Sends the world as it is on disk.
    void UploadSaveToCloud(const std::string& saveName);

    /// Always releases the list's blocker: through a text on it when there is something to say, otherwise
    /// through the callback.
    void PullAllCloudSaves(std::function<void()> callback);

private:
    void OnCreate() override;
    void OnFirstFrame() override { GetAllLocalSaves(); }

    OrderedMap<std::string, std::shared_ptr<SavedList>> m_allSaveDatas;
    std::vector<std::string> unreadable;
    SceneLoader loadScene;
    CloudCopies* cloud = nullptr;  ///< On the same object.
};

}  // namespace brindlecot
