#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "save/SaveParticipants.h"

namespace brindlecot {

/// Builds the world when its scene has loaded: the saved blocks or a new world's starter layout, then the
/// trees. Only then may the world be saved, and "LevelLoaded" is raised.
class WorldStart final : public Component, public ISavedWorld {
public:
    void Init(int sceneIndex) override;
    bool CanSave() const override { return canSave; }

    /// Restores the saved trees, which stand above the world's folder.
    std::function<void()> spawnTreesFromFile;

    /// Starts a new world as a strip of dirt, whatever its scene.
    bool testWorld = false;

private:
    void OnCreate() override;
    void CreateStarterBlocks(int sceneIndex) const;

    bool canSave = false;
};

}  // namespace brindlecot
