#pragma once

#include <vector>

#include "engine/math/Cell.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace brindlecot {

class Widget;

/// In a player's world it counts the logs of the first tree as they fall, and points at the guide button
/// until that has been pressed. In the tutorial world it puts up the signs, and the zones that reveal the
/// later ones.
class TutorialManager final : public Component, public Singleton<TutorialManager> {
public:
    TutorialManager() : Singleton(this) {}

    void EnableTutorialText(std::size_t textElement);
    void SetButtonPressed();

private:
    void OnCreate() override;
    void AddSigns();
    void CheckBlockBroken(Cell cell);

    std::vector<Widget*> tutorialTexts;
    Widget* guideArrow = nullptr;
};

}  // namespace brindlecot
