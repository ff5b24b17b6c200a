#pragma once

#include "engine/widgets/Widgets.h"

namespace brindlecot {

struct SkinBase;

/// One card of the skin window: a skin's figure and name. Its id is "skins." and that name.
class SkinDisplayer final : public Button {
public:
    static constexpr Vec2 kSize{164, 276};

    SkinDisplayer(const SkinBase& skin, Action onSelect);

    static const Sprite* PreviewOf(const SkinBase& skin);

    /// Highlights the card if it shows that skin.
    void ShowSelection(const SkinBase* selected);

private:
    const SkinBase& skinBase;
};

}  // namespace brindlecot
