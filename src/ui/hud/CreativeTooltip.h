#pragma once

#include "engine/scene/Component.h"

namespace brindlecot {

class Widget;

/// The hint over a creative world's starter workbench. It goes when the block in that cell is removed; only a
/// player with the one creative world of older versions is spared it from then on.
class CreativeTooltip final : public Component {
private:
    void OnCreate() override;
    void ShowUnlessRemoved();
    void WatchWorkbench();
    void Remove();

    Widget* creativeCanvas = nullptr;
};

}  // namespace brindlecot
