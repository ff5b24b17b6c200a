#pragma once

#include <array>

#include "engine/widgets/Dialog.h"

namespace brindlecot {

class TextField;
class WorldSelect;

/// The new-world dialog: a name and a mode. It removes itself when it is closed or its world was created.
class WorldCreatePanel final : public Dialog {
public:
    static constexpr int CREATIVE_INDEX = 1;

    explicit WorldCreatePanel(WorldSelect& worldSelect);

    void OnToggleChanged(int toggleIndex);
    void TryCreateWorld();

private:
    struct ModeToggle {
        Button* button = nullptr;
        Widget* tick = nullptr;
    };

    ModeToggle AddToggle(Widget& row, int index);
    void HandleCreateSaveCallback(bool success, const std::string& error);
    void RefuseName(std::string_view reason);

    WorldSelect& m_worldSelect;
    TextField* m_nameInputField = nullptr;
    std::array<ModeToggle, 2> m_toggles;
    int selected = 0;
};

}  // namespace brindlecot
