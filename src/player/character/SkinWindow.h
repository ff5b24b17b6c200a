#pragma once

#include <vector>

#include "player/character/SkinDisplayer.h"

namespace brindlecot {

class SkinManager;

/// A card for each skin, a line that names the one picked, and the button that wears it.
class SkinWindow final : public Dialog {
public:
    explicit SkinWindow(SkinManager& manager);

    /// Null when no skin is picked.
    void UpdateSkinDisplay(const SkinBase* selectedSkin);

private:
    std::vector<SkinDisplayer*> skinDisplays;
    Label* skinDesc = nullptr;
    Button* confirmButton = nullptr;
};

}  // namespace brindlecot
