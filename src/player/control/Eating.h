#pragma once

#include "core/definitions/ItemAndAmount.h"
#include "engine/scene/Component.h"

namespace brindlecot {

class AudioSource;
class ParticleSystem;
class Player;

/// Eats the held food, or uses the held consumable, once it has been pressed for long enough.
class Eating final : public Component {
public:
    static constexpr float consumeTime = 3;

    explicit Eating(Player& player) : player(player) {}

    /// One frame of pressing. Nothing happens with any other item, with food on a full stomach, or with the
    /// rain caller while it rains.
    void Press(ItemAndAmount held);

    /// Loses the progress.
    void Stop();

private:
    void OnCreate() override;
    bool CanUse(const ItemBase& item) const;
    void Begin(const ItemBase& item);
    void Finish(const ItemAndAmount& held);

    Player& player;
    AudioSource* sound = nullptr;
    ParticleSystem* foodParticleSystem = nullptr;
    ParticleSystem* consumablePS = nullptr;
    float consumeTimer = 0;
    bool consuming = false;
};

}  // namespace brindlecot
