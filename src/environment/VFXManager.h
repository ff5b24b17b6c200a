#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "core/Layers.h"
#include "engine/graphics/TileShading.h"
#include "engine/scene/Singleton.h"

namespace brindlecot {

class LayerMarkers;
class BlockComponent;
class ParticleSystem;

/// Shows the player which layer a block is on, by fading the other layers and by marking blocks, and hangs
/// particle effects on blocks. Layers are indices, 0 to 4, unless said otherwise. Nothing of it is saved.
class VFXManager final : public Component, public Singleton<VFXManager>, public ITileFading {
public:
    enum class LayerDisplayMode { OFF, SINGLE, ALL };

    static constexpr std::array<Colour, kBlockLayerCount> kLayerColours{
        Colour::Hex(0xf2705f), Colour::Hex(0xffd75e), Colour::Hex(0x7fd06a), Colour::Hex(0x5fb0e8),
        Colour::Hex(0xb088e8)};

    /// Each step deeper of the active layer takes 1 / `transparancyValue` off every block's opacity.
    explicit VFXManager(float transparancyValue = 60)
        : Singleton(this), transparancyValue(transparancyValue) {}

    /// A stopped effect at a world position, under `parent` and on an object layer; null for an unknown name.
    static ParticleSystem* AttachParticleSystem(std::string_view psName, SceneObject& parent, Vec2 pos,
                                                int layer);
    /// The same for a block, at an offset from its centre.
    static ParticleSystem* AttachParticleSystem(std::string_view psName, const BlockComponent& block,
                                                Vec2 offset = {});

    /// Makes the layer the active one.
    void FadeAllOtherLayers(int activeLayer);
    int GetCurrentLayer() const { return currentLayer; }
    float GetOpacity(int layer, float transparency) const override;

    /// The fading button.
    void EnableDisableTransparency();

    /// The layer-display button: from OFF to SINGLE to ALL and back.
    void ChangeLayerDisplay();

    /// The button that opens and closes the effects and layers panels.
    void HideShowEffectsMenu();
    bool IsMenuOpened() const { return menuOpened; }

    // The colours of the HUD's layer button, fading button, and the three dots of its layer-display button.
    Colour GetLayerButtonColour() const { return kLayerColours[currentLayer]; }
    Colour GetFadingButtonColour() const;
    Colour GetDotColour(int dot) const;

    /// Called after any of the above has changed, for the HUD to follow.
    std::function<void()> onChanged;

private:
    void OnCreate() override;
    void Changed();

    float transparancyValue;
    int currentLayer = LayerIndex(kMainLayer);
    LayerDisplayMode displayMode = LayerDisplayMode::OFF;
    bool transparencyEnabled = true;
    bool menuOpened = false;
    Handle<LayerMarkers> markers;
};

}  // namespace brindlecot
