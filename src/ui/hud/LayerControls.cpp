/*
 * Builds a button that opens the layer menu, a column of layer choices to its left and a column of
 * effect buttons below it. A click changes no state here: it goes to the VFXManager or, for a
 * layer choice, to the caller's function. Refresh is the way back, reading tints, selection and
 * visibility from the VFXManager, so it has to run again after a change there.
 */
#include "ui/hud/LayerControls.h"

#include "engine/widgets/Widgets.h"
#include "environment/VFXManager.h"

namespace brindlecot {

namespace {

constexpr float kSize = Theme::kTouchSize;
constexpr float kSelectorGap = 6;
// One button plus one gap: AddSelector moves its column left by this much, and AddEffects moves
// its panel down by it, so neither covers the layer button.
constexpr float kStep = kSize + Theme::kGap;
constexpr float kSelectorWidth = 168;
constexpr float kDotSize = 15;
constexpr TextStyle kLayerText{.size = 20, .wrap = false};
constexpr std::array<const char*, kBlockLayerCount> kLayerNames{"layer.front", "layer.main", "layer.back1",
                                                                "layer.back2", "layer.back3"};

VFXManager& Effects() {
    return *VFXManager::instance;
}

}  // namespace

LayerControls::LayerControls(const std::function<void(int)>& choose) {
    layerButton = &Add<Button>(Place::At(Align::TopRight, {}, {kSize, kSize}), "hud.layers",
                               Icon{"icon_layers"}, [] { Effects().HideShowEffectsMenu(); });
    AddSelector(choose);
    AddEffects();
    // Has to come last, since it dereferences pointers that AddSelector and AddEffects fill in.
    Refresh();
}

void LayerControls::AddSelector(const std::function<void(int)>& choose) {
    layerSelector =
        &Add<Column>(Place::At(Align::TopRight, {-kStep, 0}, {kSelectorWidth, kFit}), kSelectorGap);
    for (std::size_t index = 0; index < outlines.size(); ++index) {
        // The handler holds its own copy of the index and of the function, so it still works after
        // the constructor's reference has gone.
        auto& button = layerSelector->Add<Button>(fmt::format("hud.layer.{}", index), Tr(kLayerNames[index]),
                                                  [=] { choose(static_cast<int>(index)); });
        button.SetIcon("icon_layer").GetIcon().SetTint(VFXManager::kLayerColours[index]);
        button.GetLabel().SetStyle(kLayerText);
        outlines[index] = &button;
    }
}

void LayerControls::AddEffects() {
    layerPanel = &Add<Column>(Place::At(Align::TopRight, {0, kStep}, {kSize, kFit}));
    auto& markers =
        layerPanel->Add<Button>("hud.layer_display", Icon{}, [] { Effects().ChangeLayerDisplay(); });
    auto& dots = markers.Add<Row>(1.0f);
    for (Picture*& dot : singleLayerDot)
        dot = &dots.Add<Picture>(Place::Size(kDotSize, kDotSize), "icon_dot");
    fadingButton = &layerPanel->Add<Button>("hud.layer_fading", Icon{"icon_fading"},
                                            [] { Effects().EnableDisableTransparency(); });
}

void LayerControls::Refresh() {
    const VFXManager& effects = Effects();
    layerButton->GetIcon().SetTint(effects.GetLayerButtonColour());
    fadingButton->GetIcon().SetTint(effects.GetFadingButtonColour());
    // The position in the array is the layer index: with current layer 2, only the third button,
    // the one labelled by layer.back1, is selected.
    for (int index = 0; Button * button : outlines) {
        button->SetSelected(index++ == effects.GetCurrentLayer());
    }
    for (int index = 0; Picture * dot : singleLayerDot) dot->SetTint(effects.GetDotColour(index++));
    for (Widget* panel : {layerSelector, layerPanel}) effects.IsMenuOpened() ? panel->Show() : panel->Hide();
}

}  // namespace brindlecot
