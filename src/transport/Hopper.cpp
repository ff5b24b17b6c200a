/*
 * Turns the hopper, picks its picture and restarts it after a change of its slots, while
 * ExportPipe does the moving.
 */
#include "transport/Hopper.h"

#include "engine/graphics/SpriteRenderer.h"
#include "inventory/window/BlockWindow.h"

namespace brindlecot {

namespace {

/// The sprite for the sides points right.
constexpr std::size_t SpriteOf(FacingDirect side) {
    // LEFT and RIGHT share sprite 3, which UpdateSelf flips for LEFT. UP does not arrive here,
    // because GetOutputSide has made it DOWN.
    switch (side) {
        case FacingDirect::BACK: return 0;
        case FacingDirect::DOWN: return 1;
        case FacingDirect::FRONT: return 2;
        default: return 3;
    }
}

}  // namespace

bool Hopper::Interact(const ItemBase& item, float metaData) {
    if (!facing.TurnWith(item)) return WindowBlock::Interact(item, metaData);
    // UP would act as DOWN, so a second turn leaves it at once.
    if (facing.Get() == FacingDirect::UP) facing.Turn();
    Reroute();
    return false;
}

void Hopper::UpdateSelf() {
    GetRenderer().SetSprite(GetDefinition().altSprites[SpriteOf(GetOutputSide())]);
    GetRenderer().SetFlipX(GetOutputSide() == FacingDirect::LEFT);
}

void Hopper::BuildWindow(BlockWindow& window) {
    window.GetBody().AddSlots(storedItems).AddDescription(GetBlock());
}

void Hopper::ItemsUpdated() {
    // The slots may now hold other units, so the recorded sources no longer apply to them.
    for (int slot = 0; slot < storedItems.GetSize(); ++slot) SourceOf(slot) = FacingDirect::NULL_;
    StartTicking();
    HasSpace();
    ItemAddedToSelf();
}

void Hopper::Init() {
    facing.Bind(OwnFacing());
    ExportPipe::Init();
}

}  // namespace brindlecot
