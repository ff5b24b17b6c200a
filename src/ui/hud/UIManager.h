#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "environment/WeatherManager.h"

namespace brindlecot {

class Button;
class Label;
class LayerControls;
class PauseMenu;
class PlayerController;
class Widget;

/// The HUD of a world: the movement buttons, the clock, the held item, the layer controls, and the buttons
/// for the bag, the guide, saving and pausing. It makes way for the inventory screen and the pause menu.
class UIManager final : public Component, public Singleton<UIManager> {
public:
    /// Where the scene's messages go: under the top row, so as to hide none of its buttons.
    static constexpr float kMessagesFromTop = 96;

    UIManager(PlayerController& controller, PauseMenu& pauseMenu)
        : Singleton(this), playerCont(controller), PauseMenuUI(pauseMenu) {}

    /// Unlocks the layer controls.
    void EnableLayerUI();
    bool CanShowLayer() const { return canShowLayer; }

    /// Makes the layer with that index, 0 to 4, the working one.
    void ChangeLayer(int layerNum);

    /// Shown in survival worlds only. The world scene gives it its action, which opens the guide.
    Button& GetGuideButton() const { return *guideButton; }
    /// The place of the advert button, to the left of the clock.
    Widget& GetAdvertHolder() const { return *advertHolder; }

    static void Save();
    /// Saves and leaves for the main menu; stays in the world when the save fails.
    static void MainMenu();
    /// Takes the pause menu and its button away.
    void ExitToMenu();

private:
    void OnCreate() override;
    void OnFrame() override;
    void AddTopRows();
    void AddControls();
    void Refresh();

    PlayerController& playerCont;
    PauseMenu& PauseMenuUI;
    Widget* root = nullptr;
    Widget* advertHolder = nullptr;
    Button* guideButton = nullptr;
    Button* menuButton = nullptr;
    Button* crouchButton = nullptr;
    Label* clock = nullptr;
    /// What the clock and the crouch button show, which they change only when it changes.
    std::optional<WeatherManager::ClockReading> shownTime;
    bool shownCrouching = false;
    LayerControls* layerControls = nullptr;
    bool canShowLayer = false;
};

}  // namespace brindlecot
