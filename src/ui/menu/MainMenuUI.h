#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "ui/SceneHandover.h"

namespace brindlecot {

class Dialog;
class Label;
class Widget;
class WorldSelect;

/// The main menu: the way to the worlds, the tutorial, the options, the info window and the game's links.
class MainMenuUI final : public Component, public Singleton<MainMenuUI> {
public:
    explicit MainMenuUI(SceneHandover handover) : Singleton(this), handover(handover) {}

    /// Replaces the menu by the loading screen for a world scene, for good.
    void StartLoadingScene(int sceneIndex);

    /// Shows a tip drawn at random.
    void DisplayTip();

private:
    void OnCreate() override;
    void OnAppPause(bool /*paused*/) override { leftApp = true; }
    void OnAppQuit() override { leftApp = true; }

    void AddPlayPanel();
    void AddCornerButtons(Widget& screen);
    /// Shows a window in place of the play panel.
    void Open(Dialog& window);
    /// Tries the social network's app, and then its web page unless the app took over.
    Routine OpenSocialPage();

    SceneHandover handover;
    Widget* mainPanel = nullptr;
    Widget* playPanel = nullptr;
    Label* tipText = nullptr;
    Dialog* optionsMenu = nullptr;
    Dialog* infoWindow = nullptr;
    WorldSelect* worldSelect = nullptr;
    bool leftApp = false;
    bool isLoading = false;
};

}  // namespace brindlecot
