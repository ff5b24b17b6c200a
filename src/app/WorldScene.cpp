/*
 * Assembles a playable world scene. BuildWorldScene sets up the layer contacts and the event bus,
 * then makes the world, environment, inventory, player, interface and progress objects in that
 * order. The world's links are filled in step by step as their targets come into being, and
 * lambdas connect the pause menu and guide button to the player, lighting, screenshots and
 * tutorial.
 */
#include "app/WorldScene.h"

#include "app/BlockBehaviours.h"
#include "core/EventManager.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "environment/EffectsManager.h"
#include "environment/LightController.h"
#include "environment/VFXManager.h"
#include "environment/WeatherManager.h"
#include "environment/creatures/MobManager.h"
#include "environment/plants/TreeManager.h"
#include "inventory/InventoryScreen.h"
#include "inventory/PlayerInventory.h"
#include "liquids/LiquidManagerVanter.h"
#include "player/Player.h"
#include "player/PlayerObject.h"
#include "player/body/PlayerMovement.h"
#include "player/body/PlayerVitals.h"
#include "player/control/PlayerController.h"
#include "save/GameManager.h"
#include "ui/MessagePanel.h"
#include "ui/PauseMenu.h"
#include "ui/adverts/AdsUI.h"
#include "ui/adverts/RewardedAdsManager.h"
#include "ui/hud/CreativeTooltip.h"
#include "ui/hud/FadeToBlack.h"
#include "ui/hud/UIManager.h"
#include "ui/progress/CharacterWindow.h"
#include "ui/progress/ProgressManager.h"
#include "ui/sharing/ScreenShotSystem.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/Cleaner.h"
#include "world/LayerContacts.h"
#include "world/WorldManager.h"
#include "world/WorldStart.h"

namespace brindlecot {

namespace {

/// A day and a night take six minutes, and about every other day brings a shower that fills a barrel or two.
constexpr WeatherManager::Tuning kClimate{
    .daySpeedMultiplier = 0.05f, .chanceOfRain = 0.025f, .minRainLength = 1.25f, .maxRainLength = 3};

// Runs before the player exists, so nothing made here may look for one while it is being created.
void AddEnvironment(Scene& scene, WorldLinks& links) {
    links.sounds = scene.CreateWith<EffectsManager>("Effects");
    links.lighting = scene.CreateWith<LightController>("Lighting");
    links.liquids = scene.CreateWith<LiquidManagerVanter>("Liquids");
    // The tuning is set after CreateWith returns, so the manager's own creation does not see these
    // values yet.
    scene.CreateWith<WeatherManager>("Weather", ActiveSave()).tuning = kClimate;
    scene.CreateWith<VFXManager>("LayerDisplay");
    scene.CreateWith<MobManager>("Creatures");
    scene.CreateWith<Cleaner>("KillZone");
    links.sleep = scene.CreateWith<FadeToBlack>("SleepFade");
}

UIManager& AddInterface(Scene& scene, Player& player) {
    auto& controller = player.GetObject().AddComponent<PlayerController>(player);
    // The first three actions hold references to the player and its controller; both are made
    // before the menu and so are destroyed after it when the scene ends. The last two look up
    // their instance at the time of the call, which matters for ScreenShotSystem, as it is made
    // only further down.
    const PauseMenu::Actions actions{
        .resume = [&controller] { controller.Resume(); },
        .setAutoJump = [&player](bool on) { player.GetMovement().autoJump = on; },
        .setVibration = [&player](bool on) { player.GetVitals().vibrate = on; },
        .setLighting = [](bool on) { LightController::instance->SwitchLighting(on); },
        .shareScreenshot = [](const std::string& text) { ScreenShotSystem::instance->ShareScreenshot(text); },
    };
    // The pause menu is an argument, so it is made before the HUD that receives it.
    auto& hud = scene.CreateWith<UIManager>("Hud", controller, scene.CreateWith<PauseMenu>("Pause", actions));
    scene.CreateWith<MessagePanel>("Messages", UIManager::kMessagesFromTop);
    scene.CreateWith<CreativeTooltip>("CreativeTooltip");
    scene.CreateWith<ScreenShotSystem>("ScreenShots",
                                       [&controller](bool paused) { controller.SetPaused(paused); });
    return hud;
}

void AddProgress(Scene& scene, WorldLinks& links, UIManager& hud) {
    links.progress = scene.CreateWith<ProgressManager>("Progress", ActiveSave().progressTracker,
                                                       scene.GetIndex() == Scenes::kCreative);
    auto& pages = scene.CreateWith<CharacterWindow>("CharacterWindow");
    auto& tutorial = scene.CreateWith<TutorialManager>("Tutorial");
    // Only survival goes on from here: creative and tutorial scenes get the progress objects but
    // no guide button action and no adverts from this function.
    if (scene.GetIndex() != Scenes::kSurvival) return;
    hud.GetGuideButton().onClick = [&pages, &tutorial] {
        tutorial.SetButtonPressed();
        pages.DisplayGuideWindow();
    };
    auto& adverts = scene.CreateWith<AdsUI>("Adverts", hud.GetAdvertHolder());
    adverts.GetObject().AddComponent<RewardedAdsManager>(adverts);
}

}  // namespace

// Objects get their calls in the order in which they are made here, and are destroyed in reverse.
void BuildWorldScene(Scene& scene) {
    SetUpLayerContacts();
    // The bus comes first among the objects, because a listener added while no bus exists is
    // dropped.
    scene.CreateWith<EventManager>("EventBus");
    auto& world = scene.CreateWith<WorldManager>("World", ActiveSave(), &BehaviourOf);
    scene.CreateWith<WorldStart>("WorldStart").spawnTreesFromFile = &TreeManager::SpawnTreesFromFile;

    AddEnvironment(scene, world.links);
    scene.CreateWith<PlayerInventory>("Inventory");
    scene.CreateWith<InventoryScreen>("InventoryScreen");
    Player& player = BuildPlayer(scene);
    // This link is set only now, so world code must not use it while the objects above are being
    // created.
    world.links.player = player;
    UIManager& hud = AddInterface(scene, player);
    AddProgress(scene, world.links, hud);
}

}  // namespace brindlecot
