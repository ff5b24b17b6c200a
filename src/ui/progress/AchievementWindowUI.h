#pragma once

#include "engine/widgets/Widgets.h"

namespace brindlecot {

/// Lists every chapter and every stat that has an achievement. Those reached have a tick and can be shared.
class AchievementWindowUI final : public Dialog {
public:
    AchievementWindowUI();

    /// Fills the list afresh and opens the window.
    void Activate();

private:
    void AddRow(const Sprite* image, const std::string& name, Text info, float reached, int required,
                Button::Action share);

    Widget& infoObjectParent;
};

}  // namespace brindlecot
