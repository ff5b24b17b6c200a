/*
 * Keeps a light level for each known cell and passes it to the block's renderer as
 * self-illumination. `AddBlock` files a block under its nearest cell and draws it at once.
 * `UpdateLight` zeroes the levels, applies the source at the fixed cell and redraws.
 * `UpdateLightSource` changes levels without drawing, so a direct caller sees nothing until the
 * next `UpdateLight`.
 */
#include "environment/CLightController.h"

#include <queue>
#include <unordered_set>

#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "environment/LitArea.h"

namespace brindlecot {
namespace {

constexpr Cell kSunCell{2, 9};
constexpr CellBounds kFloodArea{0, CLightController::kNumLightLevels - 1, 0,
                                CLightController::kNumLightLevels - 1};

}  // namespace

void CLightController::lightingData::Draw() const {
    // Level 2 of 5 gives 0.4. Air has no renderer and is skipped.
    if (renderer) renderer->SetSelfIllum(static_cast<float>(lightLevel) / kNumLightLevels);
}

void CLightController::AddBlock(SpriteRenderer& renderer) {
    const Cell cell = Cell::Nearest(renderer.GetObject().GetPosition());
    int& highest = highestBlocks.try_emplace(cell.x, cell.y).first->second;
    highest = std::max(highest, cell.y);
    // A second block in the same cell replaces the first.
    lightLevels[cell] = {renderer, cell.y == highest ? kNumLightLevels : 0};
    lightLevels[cell].Draw();
}

void CLightController::UpdateLight(float lightLevel) {
    for (auto& [cell, data] : lightLevels) data.lightLevel = 0;
    // The fraction is cut off: a strength of 0.5 gives 2.5, so level 2.
    if (!highestBlocks.empty()) UpdateLightSource(kSunCell, static_cast<int>(kNumLightLevels * lightLevel));
    for (const auto& [cell, data] : lightLevels) data.Draw();
}

void CLightController::UpdateLightSource(Cell pos, int lightLevel) {
    // Looking up an unknown cell adds it as air; a stronger level already there is kept.
    lightLevels[pos].lightLevel = std::max(lightLevels[pos].lightLevel, lightLevel);
    std::unordered_set<Cell> visited{pos};
    for (std::queue<Cell> waiting({pos}); !waiting.empty(); waiting.pop()) {
        const Cell from = waiting.front();
        for (const Cell cell : {from.Left(), from.Right(), from.Above(), from.Below()}) {
            if (!kFloodArea.Contains(cell) || !visited.insert(cell).second) continue;
            const auto [entry, isNewAir] = lightLevels.try_emplace(cell, lightingData{{}, lightLevel - 1});
            if (isNewAir) continue;
            entry->second.lightLevel = lightLevels[from].lightLevel - 1;
            waiting.push(cell);
        }
    }
    Log::Info("the light visited {} cells", visited.size());
}

}  // namespace brindlecot
