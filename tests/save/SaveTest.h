/*
 * Supplies the shared ground for save tests: an engine with a game manager, a menu scene holding a
 * WorldSaveManager, and helpers that store, plant and read files. Scene requests and player
 * messages are collected in lists instead of being acted on, so a test that wants the requested
 * scene must load it itself.
 */
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "core/EventManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "save/GameManager.h"
#include "save/WorldFiles.h"
#include "save/WorldSaveManager.h"
#include "services/Services.h"
#include "support/EngineTest.h"

namespace brindlecot {

/// While one lives, writing a file fails after its first few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &previous);
        // Lowers just the soft limit, to 64 bytes. The hard limit stays, since an ordinary process
        // could not raise it again afterwards.
        const rlimit tiny{64, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        // The limit goes back before the signal handler, so no write can meet the small limit with
        // the signal active.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    // Runs before the constructor body lowers the limit. Unless ignored, SIGXFSZ would end the
    // process at the first oversized write instead of letting the write fail.
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// The game manager and a bare menu scene that notes what the player is told.
class SaveTest : public EngineTest {
protected:
    SaveTest() {
        engine.GetScenes().Register(Scenes::kMenu, [this](Scene& scene) {
            AddEventBus(scene);
            scene.CreateWith<WorldSaveManager>("Worlds",
                                               [this](int index) { scenesAskedFor.push_back(index); });
        });
        LoadScene(Scenes::kMenu);
        RunFrames(3);
    }

    void AddEventBus(Scene& scene) {
        EventManager::StartListeningWithString(
            Events::kSendMessage, scene.CreateWith<EventManager>("Events"),
            [this](std::string_view text) { messages.emplace_back(text); });
    }

    void LoadScene(int index) {
        engine.GetScenes().LoadScene(index);
        RunFrames(1);
    }

    // Needs the menu scene to be loaded, as that is where the fixture creates the manager.
    static WorldSaveManager& Worlds() { return *WorldSaveManager::instance; }

    static SavedList PlayedFor(float playTime) {
        SavedList world = SavedList::NewWorld(false);
        world.playerSave.playTime = playTime;
        return world;
    }

    static void Store(const std::string& name, const SavedList& world) {
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(WorldFiles::Save(name, world));
    }

    void PutFile(const std::string& name, const std::string& bytes) {
        // Bypasses WorldFiles, so a test can plant contents that are not a world.
        std::ofstream(folder.GetPath() / name) << bytes;
    }
    std::optional<std::string> BytesOf(const std::string& name) {
        return Files::Read(folder.GetPath() / name);
    }

    static std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        for (const auto& world : Worlds().GetAllSavesAsWorldData()) names.push_back(world.worldName);
        return names;
    }

    Log::Capture log;
    Services services;
    GameManager& game = CreateObject().AddComponent<GameManager>();
    std::vector<std::string> messages;
    std::vector<int> scenesAskedFor;
};

}  // namespace brindlecot
