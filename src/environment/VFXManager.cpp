/*
 * Turns the active layer, the display mode and the fading switch into block opacities, HUD colours
 * and layer markers. Each setter changes its own field and then calls Changed, which refreshes the
 * markers before onChanged, so a listener finds both up to date. OnCreate has to run before the
 * first setter, because Changed uses the markers made there. The particle helpers are static and
 * touch none of this state.
 */
#include "environment/VFXManager.h"

#include "core/EventManager.h"
#include "core/Stats.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Stage.h"
#include "environment/LayerMarkers.h"
#include "world/BlockComponent.h"
#include "world/TileObject.h"

namespace brindlecot {
namespace {

constexpr float kOtherLayerOpacity = 0.6f;
constexpr Colour kFadingOff{1, 0, 0};

}  // namespace

ParticleSystem* VFXManager::AttachParticleSystem(std::string_view psName, SceneObject& parent, Vec2 pos,
                                                 int layer) {
    // An unknown name returns before the child is created, so a failed call leaves nothing under
    // the parent.
    const ParticleTemplate* effect = ParticleTemplate::Find(psName);
    if (!effect) return nullptr;
    SceneObject& object = parent.CreateChild(std::string(psName), parent.ToLocal(pos));
    object.SetLayer(layer);
    auto& particles = object.AddComponent<ParticleSystem>(*effect);
    TileObject::SortAmongBlocks(particles, layer);
    return &particles;
}

ParticleSystem* VFXManager::AttachParticleSystem(std::string_view psName, const BlockComponent& block,
                                                 Vec2 offset) {
    return AttachParticleSystem(psName, block.GetObject(), block.GetPosition() + offset,
                                block.GetSite().layer);
}

void VFXManager::FadeAllOtherLayers(int activeLayer) {
    currentLayer = activeLayer;
    Changed();
}

// `layer` goes through LayerIndex because currentLayer is an index. A transparency of 0 counts as
// 1. With the default divisor of 60 and layer 3 active, a plain block on layer 3 gets 1 - 3/60 =
// 0.95, and one on another layer 0.6 - 0.05 = 0.55.
float VFXManager::GetOpacity(int layer, float transparency) const {
    const float plain = transparency != 0 ? transparency : 1;
    if (!transparencyEnabled) return plain;
    const float share = LayerIndex(layer) == currentLayer ? 1 : kOtherLayerOpacity;
    return plain * share - static_cast<float>(currentLayer) / transparancyValue;
}

void VFXManager::EnableDisableTransparency() {
    transparencyEnabled = !transparencyEnabled;
    Changed();
}

void VFXManager::ChangeLayerDisplay() {
    using enum LayerDisplayMode;
    displayMode = displayMode == OFF ? SINGLE : displayMode == SINGLE ? ALL : OFF;
    Changed();
    Track(Stats::kLayerDisplay);
}

void VFXManager::HideShowEffectsMenu() {
    menuOpened = !menuOpened;
    Changed();
}

Colour VFXManager::GetFadingButtonColour() const {
    return transparencyEnabled ? kWhite : kFadingOff;
}

Colour VFXManager::GetDotColour(int dot) const {
    if (displayMode == LayerDisplayMode::ALL) return kLayerColours[dot];
    // In SINGLE mode only the first dot takes the active layer's colour.
    return displayMode == LayerDisplayMode::SINGLE && dot == 0 ? GetLayerButtonColour() : kWhite;
}

void VFXManager::OnCreate() {
    GetStage().tileFading = *this;
    markers = GetObject().AddComponent<LayerMarkers>(kLayerColours);
}

void VFXManager::Changed() {
    for (int layer = 0; layer < kBlockLayerCount; ++layer) {
        markers->SetShown(layer, displayMode == LayerDisplayMode::ALL ||
                                     (displayMode == LayerDisplayMode::SINGLE && layer == currentLayer));
    }
    if (onChanged) onChanged();
}

}  // namespace brindlecot
