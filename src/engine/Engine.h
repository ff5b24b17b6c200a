#pragma once

#include <memory>

#include "engine/EngineConfig.h"
#include "engine/math/Random.h"
#include "engine/scene/Clock.h"

namespace brindlecot {

class Audio;
class Dispatcher;
class Graphics;
class Physics;
class Input;
class SceneManager;
class Scheduler;
class WidgetSystem;
class Settings;

/// Owns the subsystems and runs the frame. One exists at a time, and everything runs on its thread.
class Engine {
public:
    explicit Engine(EngineConfig engineConfig = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame that lasts `seconds` of unscaled time.
    void RunFrame(double seconds = Clock::kFrameLength);

    /// The app goes away, as a minimised window does, or comes back. Away, its sound holds still, and
    /// whoever runs the frames waits for it to come back.
    ///
    /// Going away, losing the focus and quitting write the settings that were set but not yet saved, after
    /// every component has had its say, as a phone's own store does: an app put aside may be ended without
    /// another word, and a mark such as a dismissed hint would come back.
    void NotifyPause(bool paused);
    bool IsSuspended() const { return suspended; }
    void NotifyFocus(bool focused);

    /// Delivers OnAppQuit, once. Whoever runs the frames stops when IsQuitting is true.
    void Quit();
    bool IsQuitting() const { return quitting; }

    const EngineConfig& GetConfig() const { return config; }
    Clock& GetClock() { return clock; }
    Random& GetRandom() { return random; }

    Audio& GetAudio() { return *audio; }
    Dispatcher& GetDispatcher() { return *dispatcher; }
    Graphics& GetGraphics() { return *graphics; }
    Physics& GetPhysics() { return *physics; }
    Input& GetInput() { return *input; }
    SceneManager& GetScenes() { return *scenes; }
    Scheduler& GetScheduler() { return *scheduler; }
    WidgetSystem& GetWidgets() { return *widgets; }
    Settings& GetSettings() { return *settings; }

private:
    friend Engine& GetEngine();
    static inline Engine* current = nullptr;

    EngineConfig config;
    Clock clock;
    Random random;
    bool quitting = false;
    bool suspended = false;

    std::unique_ptr<Settings> settings;
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Physics> physics;
    std::unique_ptr<Input> input;
    std::unique_ptr<WidgetSystem> widgets;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Dispatcher> dispatcher;
    std::unique_ptr<SceneManager> scenes;
};

inline Engine& GetEngine() {
    return *Engine::current;
}

}  // namespace brindlecot
