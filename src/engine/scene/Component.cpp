/*
 * Runs a component's life: whether it is active, its timers and routines, and the calls it asks
 * for. Switching on or off and destruction all pass through RefreshActive, which calls OnEnable or
 * OnDisable only on a real change.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace brindlecot {

void Component::Destroy() {
    if (destroyed) return;
    // Set before OnDisable runs, so that a nested Destroy returns at once and no new timer or
    // routine can start.
    destroyed = true;
    RefreshActive();
    GetEngine().GetScheduler().CancelAll(*this);
    Retire();
    if (!object->IsDestroyed()) GetEngine().GetScenes().SweepAtEndOfFrame(*object);
}

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshActive();
}

void Component::StartTimer(std::string_view name, double delay, std::function<void()> action) {
    StartRepeatingTimer(name, delay, 0, std::move(action));
}

void Component::StartRepeatingTimer(std::string_view name, double delay, double period,
                                    std::function<void()> action) {
    if (!destroyed) GetEngine().GetScheduler().StartTimer(*this, name, delay, period, std::move(action));
}

void Component::CancelTimer(std::string_view name) {
    GetEngine().GetScheduler().Cancel(*this, name);
}

void Component::StartRoutine(Routine routine) {
    if (!destroyed) GetEngine().GetScheduler().StartRoutine(*this, std::move(routine));
}

bool Component::IsIdle() const {
    // Waiting for FirstFrame, SceneLoaded or AppState does not count as busy.
    return TaskList::IsEmpty() && !Wants(Call::PhysicsStep) && !Wants(Call::Frame) && !Wants(Call::LateFrame);
}

void Component::Request(Call call) {
    requested |= Bit(call);
    GetEngine().GetDispatcher().Enlist(*this, call);
}

void Component::Release(Call call) {
    // Clears only the wish; `listed` is left alone, as the dispatcher's list may still hold the
    // component.
    requested &= static_cast<std::uint8_t>(~Bit(call));
}

void Component::RefreshActive() {
    const bool shouldBeActive = enabled && !destroyed && object->IsActiveInHierarchy();
    if (active == shouldBeActive) return;
    // Updated before the callback, so IsActive already gives the new state there and a nested
    // refresh does not repeat the call.
    active = shouldBeActive;
    if (active) {
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace brindlecot
