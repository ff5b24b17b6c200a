#pragma once

#include "engine/scene/SceneObject.h"

namespace brindlecot {

/// A tree of objects that is loaded and unloaded as one.
class Scene {
public:
    explicit Scene(int index) : index(index), root(*this, "Scene") {}

    /// The number it was registered under.
    int GetIndex() const { return index; }

    SceneObject& GetRoot() { return root; }
    SceneObject& CreateObject(std::string name, Vec2 position = {}) {
        return root.CreateChild(std::move(name), position);
    }

    /// Makes an object whose one purpose is to carry a component.
    template <class T, class... Args>
    T& CreateWith(std::string name, Args&&... args) {
        return CreateObject(std::move(name)).AddComponent<T>(std::forward<Args>(args)...);
    }

    /// Lets OnDisable tell the end of the scene from the end of one object.
    bool IsUnloading() const { return root.IsDestroyed(); }

private:
    int index;
    SceneObject root;
};

}  // namespace brindlecot
