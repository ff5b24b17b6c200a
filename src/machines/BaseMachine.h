#pragma once

#include <optional>

#include "core/definitions/MachineBase.h"
#include "core/interfaces/BlockInterfaces.h"
#include "inventory/ItemIntake.h"
#include "inventory/SlotStore.h"
#include "inventory/window/WindowBlock.h"
#include "machines/Cycle.h"
#include "world/BlockComponent.h"
#include "world/Reservoir.h"

namespace brindlecot {

class ParticleSystem;

/// A block that works off its input slots, one timed cycle after another. There is no central tick: a
/// machine looks for work when something changes, and an idle one runs no timer.
///
/// A kind of machine says what pays for a cycle, what comes of it, and how it looks meanwhile.
class BaseMachine : public BlockComponent, public WindowBlock, public ItemIntake, public ITile {
public:
    /// Serves new and saved blocks alike: a missing record is made, a saved cycle goes on.
    void Init() final;

    const MachineBase& GetMachineBase() const { return *machineBase; }
    const Cycle& GetCycle() const { return cycle; }
    /// The fuel slot included. Whoever changes them calls ItemsUpdated.
    SlotStore& GetInputs() { return inputItems; }
    SlotStore::Choice GetIngredientSlots() const { return SlotStore::Choice::Except(machineBase->fuelSlot); }

    /// Opens the window, and tells the pipes that there is something to pull, so that a tap wakes a pipe
    /// that gave up on this machine.
    bool Interact(const ItemBase& item, float metaData) override;
    void ItemsUpdated() override;

    bool IsFullWithItem(int itemID, float metaData) const final {
        return inputItems.IsFullWithItem(itemID, metaData);
    }
    /// Never fills the fuel slot.
    bool AddItem(const ItemBase& item, FacingDirect sourceDirction, float metaData) final;

    std::span<const TileType> GetTileType() const final { return machineBase->tileTypes; }

protected:
    /// Takes up the block's records, before any cycle goes on. Overrides call their parent's first.
    virtual void SetUp();
    void onDeactivate() override;

    /// Null for a number that names no recipe.
    virtual const MachineRecipeBase* FindRecipe(int recipeNum) const;
    /// The number of the first recipe that could run now.
    virtual std::optional<int> DoesMachineHaveItems() const;
    /// Whether the cycle under way outlasts an edit of the slots.
    virtual bool CanGoOn() const { return HasIngredients(GetRecipe()); }

    /// Whether the machine has that much to spend, after drawing on its fuel slot if need be.
    virtual bool ProcessPower(float powerRequired) = 0;
    /// Pays for a whole cycle; false when it cannot.
    [[nodiscard]] virtual bool Pay(const MachineRecipeBase& recipe) = 0;
    /// A Pay that spends the recipe's multiple of `costPerOperation` from the reservoir, once ProcessPower
    /// has found that much.
    [[nodiscard]] bool PayFrom(Reservoir& reservoir, float costPerOperation, const MachineRecipeBase& recipe);

    /// Puts out what an ended cycle made. After false, the cycle waits for AttemptOutput.
    [[nodiscard]] virtual bool OutputItems() = 0;
    /// Tells the pipes that there is something to pull.
    virtual void ItemAdded() = 0;

    /// The running look, shown at the start of every cycle, and the look at rest.
    virtual void StartProcessing() {}
    virtual void StopProcessing() {}

    /// Starts a cycle, or resumes a paused one, if it can.
    void CheckIfShouldProcess();
    /// Pauses or resumes the cycle as the power has gone or come.
    void CheckPower();
    /// Ends the running cycle and consumes its ingredients.
    void ProcessMachine();
    /// Lets an ended cycle put out its products, and the next begin.
    void AttemptOutput();
    /// Takes stock after the player's doing. A cycle that cannot go on is cancelled, and its price is lost.
    void Reconsider(bool canGoOn);

    /// Only while a cycle exists.
    const MachineRecipeBase& GetRecipe() const { return *FindRecipe(cycle.GetRecipeNum()); }
    /// Logs a recipe that needs more slots than the machine has. It is still tried.
    void CheckFit(const MachineRecipeBase& recipe) const;
    /// Tells the pipes that there is room in the inputs.
    void HasSpace() const { SpaceAddedToSelf(); }

    /// Gives the machine its particle effect, at an offset from its centre.
    void AttachEffect(std::string_view name, Vec2 offset);
    void AttachSmoke();
    /// Shows one of the definition's other sprites, with the effect playing.
    void ShowBusy(std::size_t altSprite = 0) const;
    /// Shows the sprite, by default the item's own, with the effect stopped.
    void ShowAtRest(const Sprite* sprite = nullptr) const;

    void FetchAhead() const override {
        cycle.FetchAhead();
        inputItems.FetchAhead();
        ItemIntake::FetchAhead();
    }

    Cycle cycle;
    SlotStore inputItems;
    ParticleSystem* ps = nullptr;

private:
    bool HasIngredients(const MachineRecipeBase& recipe) const;
    void RunFor(float seconds);
    void Halt();
    void PauseProcess();
    void UnPauseProcess();

    const MachineBase* machineBase = nullptr;
};

}  // namespace brindlecot
