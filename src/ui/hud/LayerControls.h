#pragma once

#include <array>
#include <functional>

#include "core/Layers.h"
#include "engine/widgets/Widget.h"

namespace brindlecot {

class Button;
class Picture;

/// The layer button, and the two panels that it opens: the selector of the working layer, and the buttons for
/// layer markers and fading. It shows the state of the `VFXManager`.
class LayerControls final : public Widget {
public:
    /// `choose` is given a layer index, 0 to 4.
    explicit LayerControls(const std::function<void(int)>& choose);

    void Refresh();

private:
    void AddSelector(const std::function<void(int)>& choose);
    void AddEffects();

    Button* layerButton = nullptr;
    Widget* layerSelector = nullptr;
    Widget* layerPanel = nullptr;
    Button* fadingButton = nullptr;
    std::array<Button*, kBlockLayerCount> outlines{};
    std::array<Picture*, 3> singleLayerDot{};
};

}  // namespace brindlecot
