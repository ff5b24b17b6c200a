#pragma once

#include "engine/scene/Component.h"

namespace brindlecot {

class Dialog;
class Label;
class Player;
class RespawnGrid;

/// Shown from "PlayerDead" until the respawn: what the death costs, and the button "death.respawn".
class DeathScreen final : public Component {
public:
    explicit DeathScreen(Player& player) : player(player) {}

private:
    void OnCreate() override;
    void PlayerDied();

    Player& player;
    Dialog* dialog = nullptr;
    Label* price = nullptr;
    RespawnGrid* grid = nullptr;
};

}  // namespace brindlecot
