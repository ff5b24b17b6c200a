#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/scene/Handle.h"
#include "engine/scene/Scheduler.h"

namespace brindlecot {

class Collider;
class Scene;
class SceneObject;

/// The callbacks that a component has to ask for. One that asks for none costs nothing per frame.
enum class Call : std::uint8_t {
    FirstFrame,   ///< OnFirstFrame, once, before any of the three below.
    PhysicsStep,  ///< OnPhysicsStep
    Frame,        ///< OnFrame
    LateFrame,    ///< OnLateFrame, after every OnFrame and timer, before drawing.
    SceneLoaded,  ///< OnSceneLoaded
    AppState,     ///< OnAppPause, OnAppFocus and OnAppQuit
    Count
};

/// A piece of behaviour on a scene object, made by SceneObject::AddComponent. The constructor only stores
/// its arguments; from OnCreate on, the component has its object and can start timers and ask for calls.
class Component : public Tracked, private Scheduler::TaskList {
public:
    SceneObject& GetObject() const { return *object; }

    /// Takes the component off its object. OnDisable runs, and its timers, routines, subscriptions and
    /// handles end, at once; its data stays readable until the frame ends.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

    void SetEnabled(bool value);

    /// Enabled, on an active object and not destroyed. Only active components get calls; timers and
    /// routines run until the component is destroyed.
    bool IsActive() const { return active; }

    /// Runs `action` once after `delay` seconds of game time; 0 means the next frame. Several timers may
    /// share a name, which must be a literal or outlive them.
    void StartTimer(std::string_view name, double delay, std::function<void()> action);

    /// Runs `action` after `delay` and then every `period` seconds, without drifting.
    void StartRepeatingTimer(std::string_view name, double delay, double period,
                             std::function<void()> action);

    /// Cancels every timer of that name.
    void CancelTimer(std::string_view name);
    bool HasTimer(std::string_view name) const { return Scheduler::IsPending(*this, name); }

    /// Keeps a repeating timer, which first fires after a `period`, running exactly while it is `wanted`; one
    /// that runs already keeps its beat.
    template <class Action>
    void RunTimerWhile(bool wanted, std::string_view name, double period, Action&& action) {
        if (!wanted) return CancelTimer(name);
        if (!HasTimer(name)) StartRepeatingTimer(name, period, period, std::forward<Action>(action));
    }

    /// Runs the routine up to its first `co_await` before returning.
    void StartRoutine(Routine routine);

    /// No timer, routine or per-frame call is waiting.
    bool IsIdle() const;

    // Contacts need no request: physics calls every component on a collider's object and on its body's.
    virtual void OnContactEnter(Collider& /*own*/, Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*own*/, Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*own*/, Collider& /*other*/) {}

protected:
    /// Components get each call in the order in which they asked for it.
    void Request(Call call);
    void Release(Call call);

    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// The component stops being active: switched off, destroyed, or unloaded with its scene.
    virtual void OnDisable() {}

    /// The object or one of its ancestors moved, turned or was scaled, or the object changed its layer.
    virtual void OnTransformChanged() {}

    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnSceneLoaded(Scene& /*scene*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    /// Prefetches what the next timer or routine will read beyond the component: records, neighbours.
    void FetchAhead() const override {}

private:
    friend class Dispatcher;
    friend class SceneObject;

    static constexpr std::uint8_t Bit(Call call) {
        return static_cast<std::uint8_t>(1 << static_cast<int>(call));
    }
    bool Wants(Call call) const { return (requested & Bit(call)) != 0; }
    void RefreshActive();

    SceneObject* object = nullptr;
    std::uint8_t requested = 0;
    std::uint8_t listed = 0;  ///< The dispatcher's lists that still hold this component.
    bool enabled = true;
    bool active = false;
    bool destroyed = false;
};

}  // namespace brindlecot
