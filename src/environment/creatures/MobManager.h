#pragma once

#include <optional>
#include <vector>

#include "engine/math/Cell.h"
#include "engine/scene/Singleton.h"
#include "environment/creatures/BaseMob.h"

namespace brindlecot {

/// Once started, tries every few seconds to put one creature on dark ground, away from the player and from
/// the other creatures. There is no limit to their number.
class MobManager final : public Component, public Singleton<MobManager> {
public:
    MobManager() : Singleton(this) {}

    /// Nothing when it is running already.
    void StartSpawner();

    /// One attempt.
    void SpawnMobs();
    BaseMob& Spawn(const MobTemplate& kind, Vec2 position);

    /// The creatures that are alive.
    std::vector<BaseMob*> GetMobs() const;

private:
    std::optional<Cell> FindDarkGround(int heightNeeded) const;
    std::optional<Cell> FindAnyGround(int heightNeeded) const;
    bool HasRoomOn(Cell ground, int heightNeeded) const;

    std::vector<Handle<BaseMob>> baseMobs;
};

}  // namespace brindlecot
