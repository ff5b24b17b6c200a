#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace brindlecot {

/// A set of the 32 object layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// A named thing in a scene: a place, child objects, and the components that give it behaviour.
/// A child is scaled, then turned, then moved with its parent; a negative scale mirrors.
class SceneObject final : public Tracked {
public:
    using Children = std::list<std::unique_ptr<SceneObject>>;

    /// Makes a scene's root; everything else comes from CreateChild.
    SceneObject(Scene& scene, std::string name) : name(std::move(name)), scene(&scene) {}

    /// The child starts on this object's layer, and destroyed if this object is.
    SceneObject& CreateChild(std::string childName, Vec2 localPosition = {});

    /// Ends the object, its components and its children. Handles to it read null from the start of the
    /// call, every OnDisable has run by its end, and the data stays readable until the frame ends.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

    /// Moves the object into the scene that is never unloaded.
    void KeepAcrossScenes();

    Scene& GetScene() const { return *scene; }
    SceneObject* GetParent() const { return parent; }
    const Children& GetChildren() const { return children; }

    /// Keeps the local position, rotation and scale. A destroyed parent destroys the object instead.
    void SetParent(SceneObject& newParent);

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// A tag is a literal, or outlives the object.
    std::string_view GetTag() const { return tag; }
    void SetTag(std::string_view value) { tag = value; }

    int GetLayer() const { return layer; }
    void SetLayer(int value);

    void SetActive(bool value);
    bool IsActiveInHierarchy() const { return active && (!parent || parent->IsActiveInHierarchy()); }

    Vec2 GetLocalPosition() const { return position; }
    void SetLocalPosition(Vec2 value);

    /// Degrees, counter-clockwise, relative to the parent.
    float GetRotation() const { return rotation; }
    void SetRotation(float degrees);

    /// Relative to the parent.
    Vec2 GetScale() const { return scale; }
    void SetScale(Vec2 value);

    /// In the world.
    Vec2 GetPosition() const { return parent ? parent->ToWorld(position) : position; }
    void SetPosition(Vec2 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }
    Vec2 ToWorld(Vec2 localPoint) const;
    Vec2 ToLocal(Vec2 worldPoint) const;

    /// Shifts where the object and its children are drawn, but not where they are: it smooths a body
    /// between physics steps.
    void SetDrawOffset(Vec2 offset) { drawOffset = offset; }
    Vec2 GetDrawOffset() const { return parent ? parent->GetDrawOffset() + drawOffset : drawOffset; }
    Vec2 GetDrawPosition() const { return GetPosition() + GetDrawOffset(); }

    /// OnCreate and OnEnable have run when it returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        static_cast<Component&>(added).SetExtent(sizeof(T));
        Attach(std::move(component));
        return added;
    }

    /// The first living component of that class or interface, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (component->IsDestroyed()) continue;
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Searches this object, then its ancestors.
    template <class T>
    T* GetComponentInParents() const {
        T* found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParents<T>();
    }

    /// Visits the living components; the action may add and destroy components.
    template <class Action>
    void ForEachComponent(Action action) const {
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (!components[i]->IsDestroyed()) action(*components[i]);
        }
    }

private:
    friend class SceneManager;

    void Attach(std::unique_ptr<Component> component);
    void MoveToScene(Scene& newScene);
    void RefreshActive();
    void NotifyMoved();
    void FreeDestroyedComponents();

    std::string name;
    std::string_view tag;
    Scene* scene;
    SceneObject* parent = nullptr;
    Children children;
    Children::iterator placeInParent;
    std::vector<std::unique_ptr<Component>> components;
    Vec2 position;
    Vec2 scale{1, 1};
    Vec2 drawOffset;
    float rotation = 0;
    std::uint8_t layer = 0;
    bool active = true;
    bool destroyed = false;
};

}  // namespace brindlecot
