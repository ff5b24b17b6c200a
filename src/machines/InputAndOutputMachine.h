#pragma once

#include "inventory/ItemOutlet.h"
#include "machines/BaseMachine.h"

namespace brindlecot {

/// A machine whose products go into output slots, from which pipes pull. A cycle whose products find no
/// room waits, and no other starts meanwhile.
class InputAndOutputMachine : public BaseMachine, public ItemOutlet {
public:
    /// Whoever changes them calls ItemsUpdated.
    SlotStore& GetOutputs() { return outputItems; }

    bool IsEmpty() const final { return outputItems.IsEmpty(); }
    std::span<const ItemAndAmount> GetItems() const final { return outputItems.GetItems(); }
    bool TakeItem(const ItemBase& item, float metaData) final;

protected:
    void SetUp() override;
    void onDeactivate() override;
    /// The recipe's product and by-products, all or nothing.
    bool OutputItems() override;
    void ItemAdded() override { ItemAddedToSelf(); }
    void FetchAhead() const override {
        BaseMachine::FetchAhead();
        outputItems.FetchAhead();
        ItemOutlet::FetchAhead();
    }

    /// Whether there is no room for even one unit of the stack. An empty stack always fits.
    bool isOutputFull(const ItemAndAmount& stack) const;
    /// Units that find no room fall into the world.
    void AddItemToOutPut(const ItemAndAmount& stack);
    /// The same, and each unit counts toward the objectives.
    void Produce(const ItemAndAmount& stack);

    /// One unit, as new.
    static ItemAndAmount UnitOf(const ItemBase& item) { return {&item, 1, item.metaData}; }

private:
    SlotStore outputItems;
};

}  // namespace brindlecot
