/*
 * Keeps the blocks of each layer, picks one light source for a cell, and works out light levels on
 * a grid around them. Adding, removing or altering a block goes through `Changed`, which updates
 * the cell and asks for an update; `OnLateFrame` then does the work once, however many blocks
 * changed. An update fits the grid to the area, resets the levels, enters the sources and spreads
 * the light. Bodies are lit afterwards from the fresh levels. The grid holds only the main layer's
 * blocks, while sources may come from any layer.
 */
#include "environment/LightController.h"

#include <numeric>
#include <utility>

#include "core/StoredSettings.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Stage.h"

namespace brindlecot {
namespace {

constexpr int kRowsBelowBlock = 25;
constexpr int kRowsBelowSource = 1;
/// Of a world that is wider or taller than this, only the part around the player has its light worked out.
constexpr int kMaxGridSide = 2048;
/// That part moves in steps of this many cells.
constexpr int kGridStep = 256;

/// Bodies find their cell by cutting toward zero, not by rounding.
Cell CellOfBody(const SceneObject& body) {
    const Vec2 position = body.GetPosition();
    // Both -0.7 and 0.7 land in cell 0.
    return {static_cast<int>(position.x), static_cast<int>(position.y)};
}

void Illuminate(const LightController::BodyParts& parts, float brightness) {
    for (const auto& part : parts) {
        if (part) part->SetSelfIllum(brightness);
    }
}

void Narrow(int& low, int& high, int centre) {
    if (high - low <= kMaxGridSide) return;
    // In a world from -3000 to 3000, a centre of 1000 steps down to 768 and gives -256 to 1792.
    // The early return above keeps the clamp's limits in order, and `low` must be set while `high`
    // is still the world's.
    low = std::clamp(centre / kGridStep * kGridStep - kMaxGridSide / 2, low, high - kMaxGridSide);
    high = low + kMaxGridSide;
}

// Whether the cell lies beyond the middle half of the grid's span, toward an end that stops short of the
// world's, so that moving the grid would bring the cell nearer its middle.
bool Strays(int cell, int low, int high, int worldLow, int worldHigh) {
    // On a span of 2048 the margin is 512 cells at either end.
    const int margin = (high - low) / 4;
    return (cell < low + margin && low > worldLow) || (cell > high - margin && high < worldHigh);
}

}  // namespace

void LightController::AddBlock(Site site, float transparency, bool liquid) {
    Register(site, {transparency});
    // Liquids are registered like other blocks but do not stretch the lit area below them.
    if (!liquid) area.GrowAround(site.cell, kRowsBelowBlock);
}

void LightController::AddLightSource(Site site, float lightLevel, float transparency, bool liquid) {
    Register(site, {transparency, ToLevel(lightLevel)});
    if (!liquid) area.GrowAround(site.cell, kRowsBelowSource);
}

void LightController::RemoveBlock(Site site) {
    if (!FindBlock(site)) return;
    // The block must be gone before `Changed` runs, which chooses the cell's source from the
    // blocks that remain.
    lvs[LayerIndex(site.layer)].erase(site.cell);
    area.Remove(site.cell);
    Changed(site);
}

void LightController::SetTransparency(Site site, float transparency) {
    // Keeps the block's light level; a site without a block stays empty.
    if (const Block* block = FindBlock(site)) Register(site, {transparency, block->sourceLevel});
}

void LightController::UpdateLight() {
    callUpdate = false;
    // Comes first, because a new grid starts without the levels entered below.
    FitGridToArea();
    grid.ResetLevels(tuning.baseLightLevel);
    for (const auto& [cell, source] : sources) {
        // Sources outside the grid are skipped; `GetBrightness` looks them up directly.
        if (auto* data = grid.Find(cell)) data->lightLevel = source.level;
    }
    grid.Spread(ToLevel(rawLightLevel));
}

void LightController::SwitchLighting(bool enabled) {
    useLighting = enabled;
    CallUpdate();
    if (enabled) return;
    // Bodies go fully lit with the blocks; kept as they were, a player switching off at night stays dark.
    Illuminate(playerBody.parts, 1);
    for (const Body& body : mobsToLight) Illuminate(body.parts, 1);
}

std::optional<int> LightController::GetLightLevel(Cell cell) const {
    const auto* data = grid.Find(cell);
    return data ? std::optional<int>(data->lightLevel) : std::nullopt;
}

float LightController::GetBrightness(Cell cell) const {
    if (!useLighting) return 1;
    if (const auto level = GetLightLevel(cell)) return ToBrightness(*level);
    const auto source = sources.find(cell);
    // Outside the grid no light has spread, so the cell gets the daylight or its own source,
    // whichever is stronger.
    return source == sources.end() ? rawLightLevel
                                   : std::max(rawLightLevel, ToBrightness(source->second.level));
}

bool LightController::BlocksLight(Site site) const {
    // The main layer goes through `GetMainTransparency`, since a light in another layer can make
    // its block count as clear.
    if (site.layer == kMainLayer) return GetMainTransparency(site.cell, FindBlock(site)) == 0;
    const Block* block = FindBlock(site);
    return block && block->transparency == 0;
}

void LightController::AddBodyToBeLit(SceneObject& creature, BodyParts bodyParts) {
    // Adding a creature again replaces its parts instead of listing it twice.
    RemoveBodyToBeLit(creature);
    mobsToLight.push_back({creature, std::move(bodyParts)});
}

void LightController::RemoveBodyToBeLit(const SceneObject& creature) {
    std::erase_if(mobsToLight, [&](const Body& body) { return body.object == &creature; });
}

Colour LightController::CombineColors(std::span<const Colour> aColors) {
    if (aColors.empty()) return kWhite;
    const Colour sum = std::accumulate(aColors.begin(), aColors.end(), Colour{0, 0, 0, 0});
    // Averages the colours, then goes halfway to white: red and blue average to (0.5, 0, 0.5) and
    // end as (0.75, 0.5, 0.75).
    return Lerp(sum * (1 / static_cast<float>(aColors.size())), kWhite, 0.5f);
}

void LightController::OnCreate() {
    GetStage().tileLight = *this;
    Request(Call::FirstFrame);
    Request(Call::LateFrame);
}

void LightController::OnFirstFrame() {
    SwitchLighting(StoredSettings::kLightingOn.IsNotOff());
}

void LightController::OnLateFrame() {
    // Asks for an update so that the grid moves along before the player reaches its edge.
    if (PlayerLeftGridMiddle()) CallUpdate();
    // Without the lighting the grid still knows the blocks, for the rain's shelter.
    if (!useLighting) {
        if (std::exchange(callUpdate, false)) FitGridToArea();
        return;
    }
    if (callUpdate) UpdateLight();
    // Runs each frame, even without an update, because bodies move between cells.
    LightBodies();
}

const LightController::Block* LightController::FindBlock(Site site) const {
    if (!site.Exists()) return nullptr;
    const auto& layer = lvs[LayerIndex(site.layer)];
    const auto found = layer.find(site.cell);
    return found == layer.end() ? nullptr : &found->second;
}

void LightController::Register(Site site, Block block) {
    // Only a new block is added to the area; replacing one must not count its cell twice, as
    // `RemoveBlock` takes it out once.
    if (lvs[LayerIndex(site.layer)].insert_or_assign(site.cell, block).second) area.Add(site.cell);
    Changed(site);
}

void LightController::Changed(Site site) {
    const auto source = sources.find(site.cell);
    // The main layer has first claim on the source, so its changes call for a new choice. A change
    // in another layer leaves a source held elsewhere alone.
    if (source == sources.end() || source->second.layer == site.layer || site.layer == kMainLayer)
        ChooseSource(site.cell);
    // Must follow the choice of source, which the transparency depends on.
    Describe(site.cell, FindBlock({site.cell, kMainLayer}));
    CallUpdate();
}

void LightController::ChooseSource(Cell cell) {
    sources.erase(cell);
    const auto offer = [&](int layer) {
        const Block* block = FindBlock({cell, layer});
        // `try_emplace` keeps the first offer, so the main layer wins, then the others from front
        // to back.
        if (block && block->sourceLevel) sources.try_emplace(cell, Source{*block->sourceLevel, layer});
    };
    offer(kMainLayer);
    for (int layer = kFrontLayer; layer <= kBackLayer; ++layer) offer(layer);
}

// Glass lets the light through but still keeps the rain off.
void LightController::Describe(Cell cell, const Block* mainBlock) {
    auto* data = grid.Find(cell);
    // A cell outside the grid can be skipped, because `FitGridToArea` describes the main blocks
    // again for a new grid.
    if (!data) return;
    data->transparency = GetMainTransparency(cell, mainBlock);
    data->occupied = mainBlock != nullptr;
}

float LightController::GetMainTransparency(Cell cell, const Block* block) const {
    // An opaque block without light of its own counts as fully clear when another layer lights its
    // cell; otherwise it would shut that light in. An empty cell is clear too.
    return block && (block->sourceLevel || !sources.contains(cell)) ? block->transparency : 1;
}

void LightController::FitGridToArea() {
    CellBounds bounds = GetBounds();
    // Without a player, a large world is narrowed around cell (0, 0).
    const Cell centre = playerBody.object ? CellOfBody(*playerBody.object) : Cell{};
    Narrow(bounds.left, bounds.right, centre.x);
    Narrow(bounds.bottom, bounds.top, centre.y);
    // The grid's position moves in steps, so small movements of the player often end here without
    // a rebuild.
    if (bounds == grid.GetBounds()) return;
    grid = LightGrid(bounds);
    for (const auto& [cell, block] : lvs[LayerIndex(kMainLayer)]) Describe(cell, &block);
}

bool LightController::PlayerLeftGridMiddle() const {
    if (!playerBody.object) return false;
    const Cell cell = CellOfBody(*playerBody.object);
    const CellBounds& held = grid.GetBounds();
    const CellBounds& world = GetBounds();
    return Strays(cell.x, held.left, held.right, world.left, world.right) ||
           Strays(cell.y, held.bottom, held.top, world.bottom, world.top);
}

void LightController::LightBodies() {
    if (playerBody.object && !isPlayerLightHeld) {
        const Cell cell = CellOfBody(*playerBody.object);
        // Takes the brighter of the body's cell and the one below it.
        Illuminate(playerBody.parts, std::max(GetBrightness(cell), GetBrightness(cell.Below())));
    }
    // Destroyed creatures must go before the loop below, which dereferences every handle.
    std::erase_if(mobsToLight, [](const Body& body) { return !body.object; });
    for (const Body& body : mobsToLight) Illuminate(body.parts, GetBrightness(CellOfBody(*body.object)));
}

std::uint8_t LightController::ToLevel(float strength) const {
    // The fraction is cut off: with 10 levels, 0.25 becomes 2, which `ToBrightness` turns into
    // 0.2. The product must fit in a byte, from 0 to 255.
    return static_cast<std::uint8_t>(static_cast<float>(tuning.numLightLevels) * strength);
}

float LightController::ToBrightness(int level) const {
    return static_cast<float>(level) / static_cast<float>(tuning.numLightLevels);
}

}  // namespace brindlecot
