/*
 * Steps the flow of both liquids and turns lava that touches water into solid blocks. New sources
 * and cleared cells queue work in the bodies and request frame calls; OnFrame then runs a timer
 * for each liquid with work, and gives up the frame calls once neither timer is left. Lava that
 * met water is collected in one list for all layers, which the lava step works through layer by
 * layer.
 */
#include "liquids/LiquidManagerVanter.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "core/Stats.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr double kMaxSetupTime = 60;
constexpr double kSettlingSpeedUp = 5;
constexpr std::string_view kWaterTimer = "UpdateWater";
constexpr std::string_view kLavaTimer = "UpdateLava";

/// The tiles whose flow can change when a cell opens. The two diagonal ones may have been fed by the tile
/// above it, which feeds only while it rests on something.
constexpr Cell kWokenNeighbours[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {1, 1}, {-1, 1}};

}  // namespace

LiquidManagerVanter::LiquidManagerVanter() : Singleton(this) {}

void LiquidManagerVanter::OnCreate() {
    for (int layer = kFrontLayer; layer <= kBackLayer; ++layer) {
        lava.layers.emplace_back(LiquidType::LAVA, layer, [this](Site site) { MarkForReplacement(site); });
        water.layers.emplace_back(LiquidType::WATER, layer, [this](Site site) {
            MarkForReplacement(site);
            // Lava at rest has no timer, so its step is run at once; with a timer running, the
            // mark waits for the next lava step.
            if (!HasTimer(kLavaTimer)) UpdateLava();
        });
    }
    EventManager::StartListeningWithParam(Events::kTileRemoved, *this,
                                          [this](Cell cell, int layer) { BlockRemoved({cell, layer}); });
    StartTimer("MaxSetupTimeReached", kMaxSetupTime, [this] { settingUp = false; });
    Request(Call::Frame);
}

void LiquidManagerVanter::OnFrame() {
    const double speedUp = settingUp ? kSettlingSpeedUp : 1;
    // While settling, water steps every 0.2 / 5 = 0.04 seconds and lava every 0.5 / 5 = 0.1.
    RunTimerWhile(water.HasQueues(), kWaterTimer, kWaterSpreadSpeed / speedUp, [this] { UpdateWater(); });
    RunTimerWhile(lava.HasQueues() || !lavaBlocksToReplace.empty(), kLavaTimer, kLavaSpreadSpeed / speedUp,
                  [this] { UpdateLava(); });
    if (IsFlowing()) return;
    settingUp = false;
    Release(Call::Frame);
}

bool LiquidManagerVanter::IsFlowing() const {
    return HasTimer(kWaterTimer) || HasTimer(kLavaTimer);
}

void LiquidManagerVanter::AddSource(Site site, LiquidType type) {
    (type == LiquidType::LAVA ? lava : water).On(site.layer).AddSource(site.cell);
    Request(Call::Frame);
}

void LiquidManagerVanter::RemoveFluid(Site site) {
    BlockRemoved(site);
}

LiquidType LiquidManagerVanter::IsSourceBlock(Site site) const {
    for (LiquidType type : {LiquidType::WATER, LiquidType::LAVA}) {
        // Existence is checked first, as the layer picks an element of a vector.
        if (site.Exists() && GetBody(type, site.layer).IsSource(site.cell)) return type;
    }
    return LiquidType::NONE;
}

// Forgetting here keeps the flow in step with the grid, whoever has cleared the cell.
void LiquidManagerVanter::BlockRemoved(Site site) {
    // A mark left behind would turn lava that later fills the same cell to stone.
    std::erase(lavaBlocksToReplace, site);
    for (LiquidBody* body : {&water.On(site.layer), &lava.On(site.layer)}) {
        body->Forget(site.cell);
        for (Cell offset : kWokenNeighbours) body->Wake(site.cell + offset);
        if (body->HasQueues()) Request(Call::Frame);
    }
}

void LiquidManagerVanter::UpdateWater() {
    for (LiquidBody& body : water.layers) {
        body.RunQueues();
        body.RemoveMarkedTiles();
    }
}

void LiquidManagerVanter::UpdateLava() {
    for (int layer = kFrontLayer; layer <= kBackLayer; ++layer) {
        lava.On(layer).RunQueues();
        // Done before the dried tiles go, so that lava which met water still turns to stone if it
        // lost its feed in the same step.
        ReplaceMarkedLava(layer);
        lava.On(layer).RemoveMarkedTiles();
    }
}

void LiquidManagerVanter::ReplaceMarkedLava(int layer) {
    LiquidBody& body = lava.On(layer);
    // The list is moved out first, since the loop puts back sites of other layers and removing a
    // tile erases from the list through BlockRemoved. A site marked twice is skipped the second
    // time, as its lava is gone.
    for (Site site : std::exchange(lavaBlocksToReplace, {})) {
        if (site.layer != layer) {
            MarkForReplacement(site);
        } else if (body.Find(site.cell)) {
            // Read before the removal, which forgets whether the tile was a source.
            const bool source = body.IsSource(site.cell);
            body.RemoveTile(site.cell);
            const ItemBase& stone = GetData().Item(source ? ItemIds::kBlackglass : ItemIds::kStone);
            GetWorld().SpawnTile(site, *stone.As<BlockBase>());
            if (!source) Track(Stats::kCobbleGenerated);
        }
    }
}

}  // namespace brindlecot
