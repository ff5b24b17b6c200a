#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace brindlecot {

class Canvas;
class Dialog;
class OptionsPanel;

/// A world's pause screen, on a canvas of its own. The HUD shows and hides it as the game is paused and
/// resumed. Its options apply to the running world at once.
class PauseMenu final : public Component {
public:
    /// What the menu does to the world. Any may be empty.
    struct Actions {
        std::function<void()> resume;
        std::function<void(bool)> setAutoJump;
        std::function<void(bool)> setVibration;
        std::function<void(bool)> setLighting;
        std::function<void(const std::string& text)> shareScreenshot;
    };

    explicit PauseMenu(Actions actions) : actions(std::move(actions)) {}

    /// The first showing applies the stored settings to the world.
    void SetShown(bool shown);

    /// Saves the world and leaves it.
    static void MainMenu();

private:
    void OnCreate() override;
    void AddOptions();
    void OnScreenShot();

    Actions actions;
    Canvas* canvas = nullptr;
    Dialog* window = nullptr;
    OptionsPanel* options = nullptr;  ///< Made at the first showing, when the world's parts exist.
};

}  // namespace brindlecot
