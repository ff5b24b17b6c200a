/*
 * Keeps one list of component handles per kind of call and delivers a call by walking its list.
 * Components enter through Enlist; Visit reaches those that are alive, active and still want the
 * call, then Prune drops the rest, except the merely inactive. Frame and physics calls pass over a
 * component until FirstFrames has reached it.
 */
#include "engine/scene/Dispatcher.h"

namespace brindlecot {

void Dispatcher::Enlist(Component& component, Call call) {
    // The bit mirrors membership in the list, so enlisting twice does not bring two deliveries per
    // pass.
    if (component.listed & Component::Bit(call)) return;
    component.listed |= Component::Bit(call);
    std::vector<Handle<Component>>& list = ListOf(call);
    list.emplace_back(component);
}

template <class Action>
void Dispatcher::Visit(Call call, Action action) {
    // By index: a callback may add to the list.
    const std::vector<Handle<Component>>& list = ListOf(call);
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].Get();
        if (component && component->IsActive() && component->Wants(call)) action(*component);
    }
    Prune(call);
}

void Dispatcher::VisitStarted(Call call, void (Component::*callback)()) {
    Visit(call, [callback](Component& component) {
        if (!component.Wants(Call::FirstFrame)) (component.*callback)();
    });
}

void Dispatcher::Prune(Call call) {
    std::erase_if(ListOf(call), [call](const Handle<Component>& component) {
        if (!component) return true;
        if (component->Wants(call)) return false;
        // With the bit cleared, Enlist can add the component again later; left set, it would turn
        // the component away.
        component->listed &= static_cast<std::uint8_t>(~Component::Bit(call));
        return true;
    });
}

void Dispatcher::FirstFrames() {
    Visit(Call::FirstFrame, [](Component& component) {
        // Released before the callback, so the component already counts as started while
        // OnFirstFrame runs, and the closing Prune can take it off the list.
        component.Release(Call::FirstFrame);
        component.OnFirstFrame();
    });
}

void Dispatcher::PhysicsStep() {
    VisitStarted(Call::PhysicsStep, &Component::OnPhysicsStep);
}

void Dispatcher::Frame() {
    VisitStarted(Call::Frame, &Component::OnFrame);
}

void Dispatcher::LateFrame() {
    VisitStarted(Call::LateFrame, &Component::OnLateFrame);
}

void Dispatcher::SceneLoaded(Scene& scene) {
    Visit(Call::SceneLoaded, [&scene](Component& component) { component.OnSceneLoaded(scene); });
    Prune(Call::AppState);  // It may go unvisited for the whole run.
}

void Dispatcher::AppPause(bool paused) {
    Visit(Call::AppState, [paused](Component& component) { component.OnAppPause(paused); });
}

void Dispatcher::AppFocus(bool focused) {
    Visit(Call::AppState, [focused](Component& component) { component.OnAppFocus(focused); });
}

void Dispatcher::AppQuit() {
    Visit(Call::AppState, [](Component& component) { component.OnAppQuit(); });
}

}  // namespace brindlecot
