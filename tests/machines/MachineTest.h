/*
 * Gives machine tests one fixed site and short helpers to build, feed, charge, block and run the
 * machine there. Each helper looks the block up at kSite when it is called, so it also works after
 * a load, but Build or Place must have come first.
 */
#pragma once

#include "core/ItemIds.h"
#include "engine/graphics/SpriteRenderer.h"
#include "machines/PoweredMachine.h"
#include "support/PipeTest.h"

namespace brindlecot {

using testing::ElementsAre;
using testing::IsEmpty;

/// One machine on the floor, within the player's reach.
class MachineTest : public PipeTest {
protected:
    static constexpr Cell kCell{-1, 2};
    static constexpr Site kSite{kCell};

    template <class T = PoweredMachine>
    T& Build(std::string_view name) {
        Place(name, kSite);
        Settle();
        return BlockAt<T>(kSite);
    }

    static InputAndOutputMachine& Machine() { return BlockAt<InputAndOutputMachine>(kSite); }
    static std::vector<ItemAndAmount> Inputs() { return StacksIn(Machine().GetInputs().GetItems()); }
    static std::vector<ItemAndAmount> Outputs() { return StacksIn(Machine().GetItems()); }
    static float Energy() { return BlockAt<IElectrical>(kSite).CurrentEnergy(); }
    static SavableBlocks& Records() { return ActiveSave().savableBlocks; }

    static void Charge(float energy = 1e6f) { EXPECT_GT(BlockAt<IElectrical>(kSite).AddEnergy(energy), 0); }
    /// As the player's drag in the window would.
    static void SetInput(int slot, const ItemAndAmount& stack) {
        // Setting a slot does not tell the machine; ItemsUpdated makes it look at its inputs
        // again.
        Machine().GetInputs().Set(slot, stack);
        Machine().ItemsUpdated();
    }
    static void BlockOutputs() {
        SlotStore& outputs = Machine().GetOutputs();
        // One bone in each slot is enough, since a different item cannot join it.
        for (int slot = 0; slot < outputs.GetSize(); ++slot) outputs.Set(slot, Units("Bone"));
    }
    // Goes through the machine rather than its store, so that a cycle waiting for room can finish
    // at once.
    static void UnblockOneOutput() { EXPECT_TRUE(Machine().TakeItem(Item("Bone"), 0)); }

    /// Runs until just after the end of that many cycles.
    void RunCycles(int count = 1) { driver->Wait(count * Machine().GetMachineBase().processTime + 0.1); }
    void Tap() {
        driver->Tap(kCell);
        Run(0.3s);
    }
};

}  // namespace brindlecot
