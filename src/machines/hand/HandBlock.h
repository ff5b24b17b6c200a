#pragma once

#include "core/interfaces/BlockInterfaces.h"
#include "machines/hand/Fill.h"
#include "world/BlockComponent.h"

namespace brindlecot {

class ParticleSystem;

/// An open vessel that is worked by tapping. It has no window: what is in it shows between its back and its
/// front, and is lost with the block.
class HandBlock : public BlockComponent, public IInteractable {
protected:
    /// Draws the block in two halves with two fills between them, the second covering the first.
    void BuildVessel(Rect fillArea);
    /// Gives the vessel its particle effect, at an offset from its centre.
    void AttachEffect(std::string_view name, Vec2 offset);
    void SetEffectPlaying(bool playing) const;
    /// Shows what is ready to be taken, peeping over the rim; null shows nothing.
    void Offer(const Sprite* sprite) const;
    /// Answers a tap with a short shake.
    void Jolt();

    /// Throws a stack out at the rim.
    void EjectItem(const ItemAndAmount& stack) const;

    Fill* contents = nullptr;
    /// What the contents are turning into.
    Fill* product = nullptr;
    ParticleSystem* ps = nullptr;

private:
    void OnFrame() final;
    SpriteRenderer& AddPicture(std::string name, const Sprite* sprite = nullptr) const;
    Fill& AddFill(Rect area) const;

    SpriteRenderer* offer = nullptr;
    float joltLeft = 0;
};

}  // namespace brindlecot
