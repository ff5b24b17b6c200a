#include "ui/menu/LoadingScreen.h"

#include "core/CanvasOrder.h"
#include "engine/Engine.h"
#include "engine/widgets/Widgets.h"
#include "ui/MenuSky.h"
#include "world/WorldManager.h"

namespace brindlecot {
namespace {

constexpr float kSpinDegreesPerSecond = 100;
/// The part of the bar that is kept back for the fluids.
constexpr float kSettlingShare = 0.05f;

const ILiquidFlow* FindLiquids() {
    return WorldManager::instance ? WorldManager::instance->links.liquids.Get() : nullptr;
}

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
    StartRoutine(Load());
}

Routine LoadingScreen::Load() {
    SceneManager& scenes = GetEngine().GetScenes();
    const auto load = scenes.LoadSceneAdditive(sceneIndex);
    load->allowActivation = false;
    for (;;) {
        const ILiquidFlow* liquids = FindLiquids();
        if (liquids ? !liquids->IsSettingUp() : load->done) break;
        ShowProgress(load->progress, liquids != nullptr);
        handover.ActivateWhenHeld(*load);
        co_await Wait::NextFrame();
    }
    scenes.UnloadScene(GetObject().GetScene());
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
