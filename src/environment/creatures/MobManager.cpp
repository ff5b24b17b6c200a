/*
 * Spawns creatures on a repeating timer and keeps handles to them. An attempt drops dead entries,
 * draws a kind, picks a search according to whether lighting is on, and places the creature above
 * the ground found. Both searches leave the final word to HasRoomOn, which relies on the list
 * having been pruned first.
 */
#include "environment/creatures/MobManager.h"

#include "environment/WeatherManager.h"
#include "environment/creatures/Skeleton.h"
#include "world/Placement.h"
#include "world/RandomObjectSelector.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr std::string_view kSpawnTimer = "SpawnMobs";
constexpr double kFirstAttemptDelay = 5;
constexpr double kAttemptPeriod = 12;
constexpr float kMinMobSpawnDistance = 4;
constexpr float kMinPlayerSpawnDistance = 10;

constexpr std::array kKinds{&kSkeleton};

// The kinds' amounts act as weights, in the same order as kKinds, so the drawn index fits both
// arrays. Null means that nothing was drawn, and the attempt ends.
const MobTemplate* DrawKind() {
    std::array<int, kKinds.size()> amounts;
    std::ranges::transform(kKinds, amounts.begin(), &MobTemplate::amount);
    const std::optional<std::size_t> drawn = RandomObjectSelector::GetRandomObjectFromDropChances(amounts);
    return drawn ? kKinds[*drawn] : nullptr;
}

}  // namespace

void MobManager::StartSpawner() {
    if (!HasTimer(kSpawnTimer))
        StartRepeatingTimer(kSpawnTimer, kFirstAttemptDelay, kAttemptPeriod, [this] { SpawnMobs(); });
}

void MobManager::SpawnMobs() {
    // Must precede the search: HasRoomOn dereferences every handle left in the list, and those of
    // vanished creatures are empty.
    std::erase_if(baseMobs, [](const Handle<BaseMob>& mob) { return !mob || mob->IsDead(); });
    const MobTemplate* kind = DrawKind();
    if (!kind) return;

    const bool lightingOn = LightController::instance->IsLightingOn();
    // Without lighting there are no light levels to judge by, so night stands in for darkness.
    if (!lightingOn && WeatherManager::instance->GetIsDay()) return;
    const std::optional<Cell> ground =
        lightingOn ? FindDarkGround(kind->height) : FindAnyGround(kind->height);
    // Height 3 gives 3/2 + 1 = 2, the middle of the rows 1 to 3 above the ground; height 2 also
    // gives 2, the upper of its two rows.
    if (ground) Spawn(*kind, (*ground + Cell{0, kind->height / 2 + 1}).Centre());
}

// Makes no check of the place or the distances; those belong to SpawnMobs.
BaseMob& MobManager::Spawn(const MobTemplate& kind, Vec2 position) {
    return *baseMobs.emplace_back(
        GetObject().CreateChild(std::string(kind.name), position).AddComponent<BaseMob>(kind));
}

std::vector<BaseMob*> MobManager::GetMobs() const {
    std::vector<BaseMob*> alive;
    for (const Handle<BaseMob>& mob : baseMobs) {
        // Pruning happens only at spawn attempts, so the list can hold the dead in between. The
        // raw pointers do not keep a creature alive and should not be stored.
        if (mob && !mob->IsDead()) alive.push_back(mob.Get());
    }
    return alive;
}

// The dense light grid rules out the lit and the buried cells, which are nearly all, without a search.
std::optional<Cell> MobManager::FindDarkGround(int heightNeeded) const {
    const LightGrid& grid = LightController::instance->GetGrid();
    const int spawnLightLevel = LightController::instance->GetBaseLightLevel();
    const CellBounds& bounds = grid.GetBounds();
    // Starts one row below the top because the cell above is looked up and dereferenced too. The
    // first match wins, so the highest dark ground is preferred, and the leftmost within a row.
    for (int y = bounds.top - 1; y >= bounds.bottom; --y) {
        for (int x = bounds.left; x <= bounds.right; ++x) {
            const Cell cell{x, y};
            if (grid.Find(cell)->lightLevel > spawnLightLevel || grid.Find(cell.Above())->transparency < 1)
                continue;
            if (HasRoomOn(cell, heightNeeded)) return cell;
        }
    }
    return std::nullopt;
}

std::optional<Cell> MobManager::FindAnyGround(int heightNeeded) const {
    for (const auto& [cell, tile] : GetWorld().GetLayer(kMainLayer)) {
        if (HasRoomOn(cell, heightNeeded)) return cell;
    }
    return std::nullopt;
}

bool MobManager::HasRoomOn(Cell ground, int heightNeeded) const {
    const WorldManager& world = GetWorld();
    const Tile* tile = world.GetTile({ground});
    if (!tile || Distance(world.links.player->GetPosition(), ground.Centre()) < kMinPlayerSpawnDistance)
        return false;
    for (int row = 1; row <= heightNeeded; ++row) {
        // A true answer for any row the creature would fill rejects the ground.
        if (world.CheckSpaceAvailable({ground + Cell{0, row}})) return false;
    }
    const auto isNear = [ground](const Handle<BaseMob>& mob) {
        return Distance(mob->GetPosition(), ground.Centre()) < kMinMobSpawnDistance;
    };
    return std::ranges::none_of(baseMobs, isNear) && Placement::IsSolid(*tile);
}

}  // namespace brindlecot
