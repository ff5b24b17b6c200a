#include "world/DropObject.h"

#include <iterator>

#include "core/ObjectTags.h"
#include "engine/Engine.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "world/TileObject.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr float kSize = 0.5f;
constexpr float kPickUpRadius = 1;
constexpr float kNudge = 0.01f;
constexpr std::string_view kRetryTimer = "PickupReset";
constexpr double kRetryDelay = 2;
// Drops pass through one another, so a spilled chest would show as its last stack alone: the pictures of a
// heap spread sideways, and from the sixth on they lie a little higher, on those below.
constexpr float kHeapSpread[] = {0, 0.16f, -0.16f, 0.32f, -0.32f};
constexpr float kHeapRise = 0.12f;

Vec2 HeapOffset(int heapPlace) {
    const int row = heapPlace / static_cast<int>(std::size(kHeapSpread));
    return {kHeapSpread[heapPlace % std::size(kHeapSpread)], kHeapRise * static_cast<float>(row)};
}

}  // namespace

DropObject& DropObject::Create(SceneObject& parent, const ItemAndAmount& stack, Vec2 position, int layer,
                               int heapPlace) {
    SceneObject& object = parent.CreateChild(stack.item->itemName + "Drop", position);
    object.SetLayer(DropLayerOf(layer));
    object.SetTag(Tags::kDrop);
    object.AddComponent<RigidBody>().AddForce({GetEngine().GetRandom().Range(-kNudge, kNudge), kNudge});
    object.AddComponent<Collider>(Shape::Box({kSize, kSize}));

    SceneObject& picture = object.CreateChild("Picture", HeapOffset(heapPlace));
    picture.SetLayer(layer);
    const Vec2 spriteSize = stack.item->itemSprite->size;
    picture.SetScale(Vec2{kSize, kSize} / std::max(spriteSize.x, spriteSize.y));
    TileObject::DrawAsBlock(picture.AddComponent<SpriteRenderer>(stack.item->itemSprite), layer);

    SceneObject& reach = object.CreateChild("Reach");
    reach.SetLayer(kPickUpLayer);
    reach.AddComponent<Collider>(Shape::Circle(kPickUpRadius), Collider::Kind::Trigger);
    return object.AddComponent<DropObject>(stack, layer);
}

void DropObject::TakeOne() {
    if (--stack.amount == 0) GetObject().Destroy();
}

void DropObject::OnContactStay(Collider& /*own*/, Collider& other) {
    if (other.GetObject().GetTag() == Tags::kPlayer && !HasTimer(kRetryTimer)) PickUp();
}

void DropObject::PickUp() {
    const WorldLinks& links = GetWorld().links;
    if (!links.playerItems) return;

    const int before = stack.amount;
    while (stack.amount > 0 && links.playerItems->TryPickUp(*stack.item, stack.metaData)) TakeOne();
    if (stack.amount < before && !links.playerItems->IsInventoryOpen())
        links.sounds->PlayPickup(GetObject().GetPosition(), layer);

    // With no room left, contacts are ignored for as long as this runs.
    if (stack.amount > 0) StartTimer(kRetryTimer, kRetryDelay, [] {});
}

}  // namespace brindlecot
