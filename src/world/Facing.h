#pragma once

#include "core/ItemIds.h"
#include "core/Site.h"
#include "core/definitions/ItemBase.h"

namespace brindlecot {

/// The side after `side` in one turn of the wrench: DOWN, UP, LEFT, RIGHT, FRONT, BACK and round again. DOWN
/// comes after none.
constexpr FacingDirect NextSide(FacingDirect side) {
    return side < FacingDirect::BACK ? static_cast<FacingDirect>(static_cast<int>(side) + 1)
                                     : FacingDirect::DOWN;
}

/// The side across from `side`: DOWN and UP, LEFT and RIGHT, FRONT and BACK. NULL_ stays NULL_.
[[nodiscard]] constexpr FacingDirect InverseFacingDirection(FacingDirect side) {
    switch (side) {
        case FacingDirect::DOWN: return FacingDirect::UP;
        case FacingDirect::UP: return FacingDirect::DOWN;
        case FacingDirect::LEFT: return FacingDirect::RIGHT;
        case FacingDirect::RIGHT: return FacingDirect::LEFT;
        case FacingDirect::FRONT: return FacingDirect::BACK;
        case FacingDirect::BACK: return FacingDirect::FRONT;
        default: return side;
    }
}

/// The side to which a turnable block points, kept in the block's save record.
///
///     facing.Bind(OwnFacing());
class Facing {
public:
    /// The record must outlive the facing. One that names no side becomes LEFT.
    void Bind(FacingDirect& saved) {
        side = &saved;
        if (saved < FacingDirect::DOWN || saved > FacingDirect::BACK) saved = FacingDirect::LEFT;
    }

    FacingDirect Get() const { return *side; }
    void Set(FacingDirect value) { *side = value; }
    /// One turn of the wrench: DOWN, UP, LEFT, RIGHT, FRONT, BACK and round again.
    void Turn() { Set(NextSide(Get())); }
    /// A tap with `item`: the wrench turns the block that one step, anything else leaves it. Whether it
    /// turned, so that the block can show its new way and work that way.
    bool TurnWith(const ItemBase& item) {
        if (item.itemID != ItemIds::kWrench) return false;
        Turn();
        return true;
    }

    /// What a block at `from` points at. On the front and back layers that site need not exist.
    Site GetTarget(Site from) const { return from.Toward(Get()); }

    /// Degrees, counter-clockwise, that turn a picture which points up; 0 for FRONT and BACK.
    float GetAngleFromUp() const {
        switch (Get()) {
            case FacingDirect::DOWN: return 180;
            case FacingDirect::LEFT: return 90;
            case FacingDirect::RIGHT: return -90;
            default: return 0;
        }
    }

private:
    FacingDirect* side = nullptr;
};

}  // namespace brindlecot
