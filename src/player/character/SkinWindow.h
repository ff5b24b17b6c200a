#pragma once

#include <vector>

#include "player/character/SkinDisplayer.h"

namespace brindlecot {

class SkinManager;

/// A card for each skin, a line that names the one picked, and the button that wears it.
class SkinWindow final : public Dialog {
public:
    explicit SkinWindow(SkinManager& manager);

    /// Null when no skin is picked, which also takes the highlight off every card. A pick leaves the cards as
    /// they are: a window opened anew names the skin picked before without highlighting its card.
    void UpdateSkinDisplay(const SkinBase* selectedSkin);
    /// Highlights the card of that skin alone.
    void Highlight(const SkinBase& skin);

private:
    std::vector<SkinDisplayer*> skinDisplays;
    Label* skinDesc = nullptr;
    Button* confirmButton = nullptr;
};

}  // namespace brindlecot
