#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace brindlecot {

/// Delivers each kind of call to the components that asked for it.
class Dispatcher {
public:
    void Enlist(Component& component, Call call);

    /// Includes the components that are created meanwhile.
    void FirstFrames();
    void PhysicsStep();
    void Frame();
    void LateFrame();

    void SceneLoaded(Scene& scene);
    void AppPause(bool paused);
    void AppFocus(bool focused);
    void AppQuit();

private:
    std::vector<Handle<Component>>& ListOf(Call call) { return lists[static_cast<std::size_t>(call)]; }

    template <class Action>
    void Visit(Call call, Action action);
    void VisitStarted(Call call, void (Component::*callback)());
    void Prune(Call call);

    std::array<std::vector<Handle<Component>>, static_cast<std::size_t>(Call::Count)> lists;
};

}  // namespace brindlecot
