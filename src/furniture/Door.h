#pragma once

#include "furniture/LargeBlock.h"

namespace brindlecot {

/// Two cells tall. Open, it lets bodies and light through; the turning key moves its hinge to the other side.
class Door final : public LargeBlock {
public:
    void Init() override;
    bool Interact(const ItemBase& item, float metaData) override;

    bool IsOpen() const { return record->activeState; }
    void OpenDoor() { Swing(true); }
    void CloseDoor() { Swing(false); }

private:
    void Swing(bool open);
    bool IsPlayerInWay() const;
    void ShowState() const;
    void LetLightThrough() const;

    SpriteRenderer* doorTop = nullptr;
    Collider* doorCollider = nullptr;
};

}  // namespace brindlecot
