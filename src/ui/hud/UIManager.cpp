/*
 * Builds the widgets of the HUD on one canvas and keeps them in step with the game in two ways.
 * What follows the player's screen, such as the pause menu and the HUD's own visibility, is set by
 * Refresh, which runs when the PlayerController reports a change of screen. The clock and the
 * crouch icon have no such signal and are polled in OnFrame. Layer choices travel from
 * LayerControls through ChangeLayer to the player and the VFXManager, whose onChanged callback
 * then refreshes the controls.
 */
#include "ui/hud/UIManager.h"

#include "core/CanvasOrder.h"
#include "core/EventManager.h"
#include "core/Layers.h"
#include "core/Scenes.h"
#include "core/Stats.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widgets.h"
#include "environment/VFXManager.h"
#include "environment/WeatherManager.h"
#include "inventory/InventoryScreen.h"
#include "player/control/MovementControls.h"
#include "player/control/PlayerController.h"
#include "ui/PauseMenu.h"
#include "ui/SavingExit.h"
#include "ui/hud/HeldItemDisplay.h"
#include "ui/hud/LayerControls.h"

namespace brindlecot {

namespace {

// The row ends at 16 + 64 = 80 from the top, so the layer controls at 92, the messages at 96 and
// the guide at 104 all start below it.
constexpr Place kTopRow = Place::At(Align::TopRight, {-20, 16}, {860, 64});
constexpr Place kGuide = Place::At(Align::TopLeft, {20, 104}, {64, 64});
constexpr Place kLayers = Place::At(Align::TopRight, {-20, 92}, {244, 344});
constexpr Place kClock = Place::Size(176, 52);
constexpr Place kHeldItem = Place::At(Align::Bottom, {0, -112}, {InventoryScreen::kToolbarSize.x, 40});
// This button spans 24 to 132 across, so the next one, starting at 144, leaves a gap of 12.
constexpr Place kLeft = Place::At(Align::BottomLeft, {24, -20}, {108, 108});
constexpr Place kRight = Place::At(Align::BottomLeft, {144, -20}, {108, 108});
constexpr Place kJump = Place::At(Align::BottomRight, {-24, -20}, {108, 108});
constexpr Place kCrouch = Place::At(Align::BottomRight, {-148, -20}, {88, 88});
constexpr Place kBag = Place::At(Align::BottomRight, {-34, -148}, {88, 88});

Button& AddMovementButton(Widget& root, const Place& place, const char* id, std::string_view icon,
                          KeyCode key) {
    Button& button = root.Add<Button>(place, id, Icon{icon}).SetSilent();
    button.BindKey(key);
    return button;
}

}  // namespace

void UIManager::OnCreate() {
    root = &GetObject().AddComponent<Canvas>(CanvasOrder::kHud).Add();
    AddTopRows();
    AddControls();
    root->Add<HeldItemDisplay>(kHeldItem);
    layerControls = &root->Add<LayerControls>(kLayers, [this](int layerNum) { ChangeLayer(layerNum); });
    // The VFXManager keeps this callback, so it holds a Handle and does nothing once the controls
    // have gone.
    VFXManager::instance->onChanged = [controls = Handle(*layerControls)] {
        if (controls) controls->Refresh();
    };
    playerCont.onScreenChanged.Listen(*this, [this] { Refresh(); });
    // Sets the first state by hand, as no screen change has been reported yet. It needs
    // layerControls, so it cannot move above the line that creates them.
    Refresh();
    Request(Call::Frame);
}

void UIManager::AddTopRows() {
    auto& topRow = root->Add<Row>(kTopRow, Theme::kGap, Align::Right);
    // An empty slot 230 wide, which is filled from outside through GetAdvertHolder.
    advertHolder = &topRow.Add(Place::Width(230));
    clock = &topRow.Add<Picture>(kClock, "ui_pill").Add<Label>(Place::Fill(), "", Theme::kText.OneLine());
    clock->SetId("hud.clock");
    // The tutorial is never kept, so it offers no save that would claim otherwise.
    topRow.Add<Button>("hud.save", Icon{"icon_save"}, Save)
        .SetVisible(GetObject().GetScene().GetIndex() != Scenes::kTutorial);
    menuButton = &topRow.Add<Button>("hud.pause", Icon{"icon_pause"}, [this] { playerCont.Pause(); });
    menuButton->BindKey(KeyCode::Escape);

    guideButton = &root->Add<Button>(kGuide, "hud.guide", Icon{"icon_book"});
    guideButton->SetVisible(GetObject().GetScene().GetIndex() == Scenes::kSurvival);
}

void UIManager::AddControls() {
    // Kept in a member, unlike the other three movement buttons, because OnFrame changes its icon.
    crouchButton = &AddMovementButton(*root, kCrouch, "hud.crouch", "icon_arrow_down", KeyCode::Down);
    playerCont.GetControls().SetButtons({
        .leftButton = AddMovementButton(*root, kLeft, "hud.left", "icon_arrow_left", KeyCode::Left),
        .rightButton = AddMovementButton(*root, kRight, "hud.right", "icon_arrow_right", KeyCode::Right),
        .jumpButton = AddMovementButton(*root, kJump, "hud.jump", "icon_arrow_up", KeyCode::Up),
        .crouchButton = *crouchButton,
    });
    root->Add<Button>(kBag, "hud.bag", Icon{"icon_bag"}, PlayerController::OpenInventory);
}

void UIManager::OnFrame() {
    const WeatherManager& weather = *WeatherManager::instance;
    // The exchange stores the new reading and hands back the old one for the comparison, so the
    // text is rebuilt only on a change. As shownTime starts empty, the first reading counts as
    // one.
    if (const auto reading = weather.ReadClock(); std::exchange(shownTime, reading) != reading)
        clock->SetText(weather.CalculateTime());
    // shownCrouching starts as false, which matches the arrow icon given in AddControls; the two
    // must agree, or the first change would be missed.
    if (const bool crouching = playerCont.GetControls().IsCrouching();
        std::exchange(shownCrouching, crouching) != crouching) {
        crouchButton->GetIcon().SetSprite(crouching ? "icon_crouching" : "icon_arrow_down");
    }
}

void UIManager::Refresh() {
    const bool paused = playerCont.IsGamePaused();
    root->SetVisible(playerCont.IsOnTheWorld());
    layerControls->SetVisible(canShowLayer);
    InventoryScreen::instance->SetHidden(paused);
    PauseMenuUI.SetShown(paused);
}

void UIManager::EnableLayerUI() {
    // The flag makes later calls of Refresh keep the controls visible, while Show makes them
    // appear now, without waiting for a change of screen.
    canShowLayer = true;
    layerControls->Show();
}

void UIManager::ChangeLayer(int layerNum) {
    // Choosing the layer that is already in use ends here, so it neither counts as a use of layers
    // nor starts a fade.
    if (layerNum == LayerIndex(playerCont.GetInteractionLayer())) return;
    // The player takes a layer, not an index: index 3 is passed on as kFrontLayer + 3.
    playerCont.ChangeInteractionLayer(kFrontLayer + layerNum);
    Track(Stats::kUseOfLayers);
    VFXManager::instance->FadeAllOtherLayers(layerNum);
}

void UIManager::Save() {
    if (SaveWorld()) SendMessage("World saved");
}

void UIManager::MainMenu() {
    SaveAndExitTo(Scenes::kMenu);
}

void UIManager::ExitToMenu() {
    PauseMenuUI.SetShown(false);
    menuButton->SetVisible(false);
}

}  // namespace brindlecot
