/*
 * Builds the subsystems, takes them through each frame in a fixed order, and passes pauses, focus
 * changes and quitting on to the components. Within a frame, input comes before component code,
 * physics steps before the ordinary frame pass, and drawing after both.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/DeviceEvents.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"
#include "engine/widgets/WidgetSystem.h"

namespace brindlecot {

// The seed is read from the member because the parameter has been moved from; this relies on
// `config` being declared before `random`.
Engine::Engine(EngineConfig engineConfig) : config(std::move(engineConfig)), random(config.seed) {
    // Set first, so that GetEngine already works for code that runs while the subsystems are being
    // built.
    current = this;
    settings = std::make_unique<Settings>(config.settingsFolder / "settings.json");
    graphics = std::make_unique<Graphics>(config);
    audio = std::make_unique<Audio>();
    if (!config.headless) audio->Open(AudioOutput::Speakers);
    physics = std::make_unique<Physics>();
    input = std::make_unique<Input>();
    widgets = std::make_unique<WidgetSystem>(*input);
    widgets->SetClickSound([this] { audio->PlayOneShot("click"); });
    graphics->SetOverlay([this](Painter& painter) { widgets->Draw(painter); });
    scheduler = std::make_unique<Scheduler>(clock);
    dispatcher = std::make_unique<Dispatcher>();
    scenes = std::make_unique<SceneManager>(*dispatcher);
}

// Components go first, while every subsystem they are registered with is still there.
Engine::~Engine() {
    // With the flag up, a call to Quit during the unloading returns at once.
    quitting = true;
    scenes->UnloadEverything();
}

void Engine::RunFrame(double seconds) {
    clock.BeginFrame(seconds);
    scheduler->BeginFrame();

    if (graphics->HasWindow()) PollDeviceEvents();
    input->BeginFrame();
    widgets->DispatchPointers();

    scenes->BeginFrame();
    dispatcher->FirstFrames();

    // One frame may take several steps or none, so PhysicsStep code cannot count on running once a
    // frame.
    while (clock.TakeStep()) {
        dispatcher->PhysicsStep();
        physics->Step();
    }
    physics->Interpolate(clock.GetStepFraction());

    dispatcher->Frame();
    scheduler->RunDue();
    dispatcher->LateFrame();
    widgets->Update(clock.GetUnscaledDelta());
    audio->Update(clock.GetUnscaledDelta());
    graphics->DrawFrame();

    scheduler->RunEndOfFrame();
    // Comes last, so that no earlier pass of this frame runs after the freeing.
    scenes->FreeDestroyed();
}

void Engine::NotifyPause(bool paused) {
    if (std::exchange(suspended, paused) == paused) return;
    audio->SetSuspended(paused);
    dispatcher->AppPause(paused);
    if (paused) settings->Save();
}

void Engine::NotifyFocus(bool focused) {
    dispatcher->AppFocus(focused);
    if (!focused) settings->Save();
}

void Engine::Quit() {
    // The flag goes up before the components are told, so one that calls Quit from its handler
    // does not start a second round.
    if (std::exchange(quitting, true)) return;
    dispatcher->AppQuit();
    settings->Save();
}

}  // namespace brindlecot
