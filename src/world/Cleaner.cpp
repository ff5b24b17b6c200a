/*
 * Sweeps the physics bodies on a repeating timer and removes those that have sunk to a line below
 * the lit area.
 */
#include "world/Cleaner.h"

#include "core/ObjectTags.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr double kSweepPeriod = 0.5;
constexpr int kDepthBelowLitArea = 15;

}  // namespace

void Cleaner::OnCreate() {
    StartRepeatingTimer("Sweep", kSweepPeriod, kSweepPeriod, &Sweep);
}

void Cleaner::Sweep() {
    const Handle<ILighting>& lighting = GetWorld().links.lighting;
    if (!lighting) return;
    // With a bottom row of -40 the line is -55, and an object exactly on it goes too.
    const auto top = static_cast<float>(lighting->GetBottomRow() - kDepthBelowLitArea);

    // Removal waits until the loop over the bodies has ended, since it could change that list.
    std::vector<Handle<SceneObject>> fallen;
    for (const RigidBody* body : GetEngine().GetPhysics().GetBodies()) {
        SceneObject& object = body->GetObject();
        if (object.GetPosition().y <= top && object.GetTag() != Tags::kPlayer) fallen.emplace_back(object);
    }
    for (const Handle<SceneObject>& object : fallen) {
        // Cleaning up one object may already have destroyed a later one.
        if (!object) continue;
        if (auto* cleanable = object->GetComponent<ICleanable>()) {
            cleanable->CleanUp();
        } else {
            object->Destroy();
        }
    }
}

}  // namespace brindlecot
