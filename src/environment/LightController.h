#pragma once

#include <array>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/graphics/TileShading.h"
#include "engine/scene/Singleton.h"
#include "environment/LightGrid.h"
#include "world/WorldLinks.h"

namespace brindlecot {

class SpriteRenderer;

/// The world's light, and with it the world's extent. Light spreads on the main layer only, and every layer
/// shows the main layer's level at its cell. However much changes in a frame, the levels are worked out once.
class LightController final : public Component,
                              public Singleton<LightController>,
                              public ILighting,
                              public ITileLight {
public:
    using BodyParts = std::vector<Handle<SpriteRenderer>>;

    struct Tuning {
        int numLightLevels = 15;
        /// The level of a cell that no light reaches, where creatures spawn.
        int baseLightLevel = 3;
    };

    LightController() : Singleton(this) {}
    explicit LightController(Tuning tuning) : Singleton(this), tuning(tuning) {}

    void AddBlock(Site site, float transparency, bool liquid) override;
    /// A source on another layer also shines from the main cell, and makes it clear, unless that shines
    /// already.
    void AddLightSource(Site site, float lightLevel, float transparency, bool liquid) override;
    void RemoveBlock(Site site) override;
    /// Changes how much light a registered block lets through, as when a door opens.
    void SetTransparency(Site site, float transparency);

    /// The sky's strength, 0 to 1; it shows after the next `CallUpdate`.
    void UpdateRawLightLevel(float lightLev) { rawLightLevel = lightLev; }
    /// Has the levels worked out before this frame is drawn.
    void CallUpdate() { callUpdate = true; }
    /// Works them out now.
    void UpdateLight();

    /// While off, tiles are fully lit and no level is worked out.
    void SwitchLighting(bool enabled);
    bool IsLightingOn() const { return useLighting; }

    const CellBounds& GetBounds() const { return area.GetBounds(); }
    int GetBottomRow() const override { return GetBounds().bottom; }
    int GetBaseLightLevel() const { return tuning.baseLightLevel; }

    /// As last worked out; nothing outside the lit area.
    std::optional<int> GetLightLevel(Cell cell) const;
    const LightGrid& GetGrid() const { return grid; }
    float GetBrightness(Cell cell) const override;
    /// A block stands at the site and lets no light through.
    bool BlocksLight(Site site) const;
    /// A block of the main layer stands in the cell or above it, within the grid around the player.
    bool IsCovered(Cell cell) const { return grid.IsCovered(cell); }

    /// Lights the parts by the brighter of the player's cell and the one below it. Replaces the earlier
    /// parts.
    void SetPlayerBody(SceneObject& player, BodyParts bodyParts) {
        playerBody = {player, std::move(bodyParts)};
    }
    /// While held, as under the skin window, the player keeps the light it has.
    void HoldPlayerLight(bool held) { isPlayerLightHeld = held; }
    /// Lights the parts by the creature's cell, until it is removed or destroyed.
    void AddBodyToBeLit(SceneObject& creature, BodyParts bodyParts);
    void RemoveBodyToBeLit(const SceneObject& creature);

    /// Half-way between white and the colours' average.
    static Colour CombineColors(std::span<const Colour> aColors);

private:
    struct Block {
        float transparency = 0;
        std::optional<std::uint8_t> sourceLevel;
    };

    /// A shining cell of the main layer. Each working out starts it at its own level: sunlight that raised it
    /// by day is gone at night.
    struct Source {
        std::uint8_t level = 0;
        /// Of the block that shines.
        int layer = 0;
    };

    struct Body {
        Handle<SceneObject> object;
        BodyParts parts;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    const Block* FindBlock(Site site) const;
    void Register(Site site, Block block);
    void Changed(Site site);
    void ChooseSource(Cell cell);
    /// Gives the grid's cell what the main layer holds there: `mainBlock`, or nothing.
    void Describe(Cell cell, const Block* mainBlock);
    /// Of the cell whose main layer holds `block`, or nothing.
    float GetMainTransparency(Cell cell, const Block* block) const;
    void FitGridToArea();
    /// The grid of a world too large for it has to follow the player, who may walk or respawn beyond it
    /// between two changes of the world.
    bool PlayerLeftGridMiddle() const;
    void LightBodies();
    std::uint8_t ToLevel(float strength) const;
    float ToBrightness(int level) const;

    Tuning tuning;
    std::array<std::unordered_map<Cell, Block>, kBlockLayerCount> lvs;
    std::unordered_map<Cell, Source> sources;
    LitArea area;
    LightGrid grid;
    Body playerBody;
    std::vector<Body> mobsToLight;
    float rawLightLevel = 0;
    bool useLighting = true;
    bool callUpdate = false;
    bool isPlayerLightHeld = false;
};

}  // namespace brindlecot
