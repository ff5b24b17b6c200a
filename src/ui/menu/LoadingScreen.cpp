#include "ui/menu/LoadingScreen.h"

#include "core/CanvasOrder.h"
#include "engine/widgets/Widgets.h"
#include "ui/MenuSky.h"
#include "world/WorldManager.h"

namespace brindlecot {
namespace {

constexpr float kSpinDegreesPerSecond = 100;
/// The part of the bar that is kept back for the fluids.
constexpr float kSettlingShare = 0.05f;

}  // namespace

void LoadingScreen::OnCreate() {
    auto& sky = GetObject().AddComponent<Canvas>(CanvasOrder::kMenu).Add<MenuSky>();
    sky.SetId("loading");
    auto& column = sky.Add<Column>(Place::Size(640, kFit), 20.0f);
    column.Add<Picture>(Place::Height(180), "ui_logo");
    column.Add<Picture>(Place::Size(96, 96), "icon_gear").SetSpin(kSpinDegreesPerSecond);
    loadingText = &column.Add<Label>(Place::Height(56), "", Theme::kText.Sized(28));
    loadingText->SetId("loading.status");
    slider = &column.Add<ProgressBar>(Place::Height(44), "loading.progress", Theme::kAmber);
    StartRoutine(ReplaceScene(GetObject().GetScene(), sceneIndex, handover,
                              [this](const SceneLoad& load) { return Step(load); }));
}

LoadStep LoadingScreen::Step(const SceneLoad& load) {
    const WorldManager* world = WorldManager::instance;
    const ILiquidFlow* liquids = world ? world->links.liquids.Get() : nullptr;
    // Until its blocks have their behaviours too, a world would show its cables unjoined, and a tap on a
    // chest would open nothing.
    if (liquids ? !liquids->IsSettingUp() && !world->IsSettingUpSavedBlocks() : load.done)
        return LoadStep::Arrived;
    ShowProgress(load.progress, liquids != nullptr);
    return LoadStep::HandOver;
}

void LoadingScreen::ShowProgress(float progress, bool settling) {
    if (settling) progress -= kSettlingShare;
    loadingText->SetText(Tr(settling ? "Settling fluids..." : "Loading the world..."));
    slider->SetValue(progress);
    slider->SetText(Tr("{0}% Loaded...", ToPercent(progress)));
}

double LoadingScreen::ToPercent(float progress) {
    return std::nearbyint(progress * 1000.0) / 10;
}

}  // namespace brindlecot
