/*
 * Maintains a tree in which each parent owns its children, and passes changes of place, activity
 * and scene down to components and descendants. An object keeps its own iterator into its parent's
 * list, so it can be spliced to a new parent, or to the SceneManager when destroyed, without a
 * search. Destroying only marks and unlinks; the memory goes when the manager sweeps.
 */
#include "engine/scene/SceneObject.h"

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"

namespace brindlecot {

SceneObject& SceneObject::CreateChild(std::string childName, Vec2 localPosition) {
    SceneObject& child = *children.emplace_back(std::make_unique<SceneObject>(*scene, std::move(childName)));
    child.parent = this;
    child.placeInParent = std::prev(children.end());
    child.position = localPosition;
    child.layer = layer;
    // It is freed with this object, so it ends with it too.
    if (destroyed) child.Destroy();
    return child;
}

// Newest first, so that nothing outlives what it was built on.
void SceneObject::Destroy() {
    if (destroyed) return;
    // Set before any callback runs, so a nested Destroy on the same object returns at once.
    destroyed = true;
    Retire();
    // Leaving the parent's list here is what lets the parent's own loop over its last child come
    // to an end.
    if (parent) GetEngine().GetScenes().FreeAtEndOfFrame(parent->children, placeInParent);
    for (std::size_t i = components.size(); i-- > 0;) components[i]->Destroy();
    while (!children.empty()) children.back()->Destroy();
}

void SceneObject::KeepAcrossScenes() {
    SetParent(GetEngine().GetScenes().GetPersistentScene().GetRoot());
}

void SceneObject::SetParent(SceneObject& newParent) {
    if (destroyed) return;
    if (newParent.destroyed) return Destroy();
    // Splicing relinks the list node itself, so placeInParent stays valid in the new list.
    newParent.children.splice(newParent.children.end(), parent->children, placeInParent);
    parent = &newParent;
    MoveToScene(*newParent.scene);
    RefreshActive();
    NotifyMoved();
}

void SceneObject::SetLayer(int value) {
    if (layer == value) return;
    layer = static_cast<std::uint8_t>(value);
    ForEachComponent([](Component& component) { component.OnTransformChanged(); });
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(active, value) != value) RefreshActive();
}

void SceneObject::SetLocalPosition(Vec2 value) {
    if (std::exchange(position, value) != value) NotifyMoved();
}

void SceneObject::SetRotation(float degrees) {
    if (std::exchange(rotation, degrees) != degrees) NotifyMoved();
}

void SceneObject::SetScale(Vec2 value) {
    if (std::exchange(scale, value) != value) NotifyMoved();
}

Vec2 SceneObject::ToWorld(Vec2 localPoint) const {
    // With position (10, 0), scale (2, 1) and rotation 90, the point (1, 0) scales to (2, 0),
    // turns to (0, 2) and lands at (10, 2). ToLocal undoes these steps in reverse, from the root
    // down.
    const Vec2 inParent = position + Rotated(localPoint * scale, rotation);
    return parent ? parent->ToWorld(inParent) : inParent;
}

Vec2 SceneObject::ToLocal(Vec2 worldPoint) const {
    const Vec2 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return Rotated(inParent - position, -rotation) / scale;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.OnCreate();
    if (destroyed) added.Destroy();
    added.RefreshActive();
}

void SceneObject::MoveToScene(Scene& newScene) {
    // A subtree shares one scene, so a match here means nothing below needs changing.
    if (std::exchange(scene, &newScene) == &newScene) return;
    for (const auto& child : children) child->MoveToScene(newScene);
}

void SceneObject::RefreshActive() {
    ForEachComponent([](Component& component) { component.RefreshActive(); });

    // A callback may destroy or move any of the children.
    std::vector<Handle<SceneObject>> handles;
    for (const auto& child : children) handles.emplace_back(*child);
    for (const Handle<SceneObject>& child : handles) {
        if (child) child->RefreshActive();
    }
}

void SceneObject::NotifyMoved() {
    ForEachComponent([](Component& component) { component.OnTransformChanged(); });
    // Walks the live list, unlike RefreshActive, so OnTransformChanged must not destroy or
    // reparent the child being visited.
    for (const auto& child : children) child->NotifyMoved();
}

void SceneObject::FreeDestroyedComponents() {
    std::erase_if(components, [](const auto& component) { return component->IsDestroyed(); });
}

}  // namespace brindlecot
