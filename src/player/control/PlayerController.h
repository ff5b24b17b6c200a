#pragma once

#include "core/Layers.h"
#include "core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "inventory/IInventoryUser.h"

namespace brindlecot {

class BlockInteraction;
class Eating;
class MovementControls;
class Player;

/// Hands each frame's touches to the movement buttons, an attack, the blocks and the held food, unless the
/// game is paused, the inventory is open or the player is dead. It also pauses the game and saves it.
class PlayerController final : public Component, public Singleton<PlayerController>, public IInventoryUser {
public:
    static constexpr double autoSaveTimeMinutes = 5;

    explicit PlayerController(Player& player) : Singleton(this), m_Character(player) {}

    MovementControls& GetControls() const { return *controls; }

    /// The block layer that touches work on, 25 to 29.
    int GetInteractionLayer() const { return interactionLayer; }
    void ChangeInteractionLayer(int layerNum) { interactionLayer = layerNum; }

    /// Opens the inventory screen, or closes it when it is open.
    static void OpenInventory();
    static bool isInventoryOpen();

    bool IsGamePaused() const { return isGamePaused; }
    /// Neither paused nor in the inventory screen: the world and the HUD have the screen.
    bool IsOnTheWorld() const { return !isGamePaused && !isInventoryOpen(); }
    void SetPaused(bool paused);
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    void TogglePause() { SetPaused(!isGamePaused); }

    /// The listener of "SaveGame". The body and the inventories write themselves into the save.
    static void SaveGame();

    /// The game was paused or resumed, or the inventory screen opened or closed.
    Signal<> onScreenChanged;

private:
    void OnCreate() override;
    void OnFrame() override;
    void RefreshSelectedSlot() override;
    void InventoryToggled(bool open) override;
    bool Attack();
    void UseBlocks();
    void Consume();
    static void AutoSave();

    Player& m_Character;
    BlockInteraction* blockInteractor = nullptr;
    MovementControls* controls = nullptr;
    Eating* eating = nullptr;
    int interactionLayer = kMainLayer;
    bool isGamePaused = false;
};

}  // namespace brindlecot
