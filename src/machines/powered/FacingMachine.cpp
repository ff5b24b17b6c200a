/*
 * Keeps the sprite, the rotation and the watched cell in step with the machine's facing, on set-up
 * and after each turn.
 */
#include "machines/powered/FacingMachine.h"

namespace brindlecot {
namespace {

const Sprite& SpriteFor(const MachineBase& machine, FacingDirect side) {
    constexpr std::size_t kSideSprite = 0;
    constexpr std::size_t kBackSprite = 1;
    if (side == FacingDirect::FRONT) return *machine.itemSprite;
    return *machine.altSprites.at(side == FacingDirect::BACK ? kBackSprite : kSideSprite);
}

}  // namespace

void FacingMachine::SetUp() {
    PoweredMachine::SetUp();
    facing.Bind(OwnFacing());
    // Needs the facing bound first: sprite, angle and target are all read from it.
    SetFacingDirection();
}

bool FacingMachine::Interact(const ItemBase& item, float metaData) {
    if (!facing.TurnWith(item)) return PoweredMachine::Interact(item, metaData);
    SetFacingDirection();
    // The new target may offer work where the old one had none, or the reverse.
    Reconsider(HasWork());
    return false;
}

void FacingMachine::SetFacingDirection() {
    Reshape(SpriteFor(GetMachineBase(), facing.Get()));
    GetObject().SetRotation(facing.GetAngleFromUp());
    targetWatch.Watch(*this, GetTarget().Event(wakingChange), [this] { CheckIfShouldProcess(); });
}

}  // namespace brindlecot
