/*
 * Gives the pulling pipe a facing that can be turned by using an item on it, and picks the sprite
 * and rotation to match.
 */
#include "transport/ExportPipeOneWay.h"

namespace brindlecot {

void ExportPipeOneWay::Init() {
    // Bound first, because the base set-up calls UpdateSelf, which reads the facing.
    facing.Bind(OwnFacing());
    ExportPipe::Init();
}

bool ExportPipeOneWay::Interact(const ItemBase& item, float /*metaData*/) {
    if (facing.TurnWith(item)) {
        UpdateSelf();
        SetupInputs();
    }
    return false;
}

void ExportPipeOneWay::UpdateSelf() {
    constexpr float kFromDownToUp = 180;
    const ItemTransferBase& definition = GetDefinition();
    const bool isFlat = facing.Get() != FacingDirect::FRONT && facing.Get() != FacingDirect::BACK;
    const Sprite* endOn =
        facing.Get() == FacingDirect::FRONT ? definition.altSprites[1] : definition.itemSprite;
    Reshape(isFlat ? *definition.altSprites[0] : *endOn);
    // End-on sprites get 0, which undoes the rotation of an earlier flat facing.
    GetObject().SetRotation(isFlat ? facing.GetAngleFromUp() + kFromDownToUp : 0);
}

}  // namespace brindlecot
