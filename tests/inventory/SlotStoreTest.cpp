/*
 * Applies 5000 random changes to a small SlotStore and compares its searches with plain loops over
 * the same slots. The store keeps bounds to shorten its searches, and a bound that went stale
 * after some change would make the two answers differ. PlainSearch is the reference: it holds no
 * state beyond a view of the slots, and a new one is made after each change.
 */
#include <gtest/gtest.h>

#include "inventory/SlotStore.h"
#include "support/Dice.h"

namespace brindlecot {
namespace {

ItemBase Kind(int itemID, int stackLimit) {
    ItemBase item;
    item.itemID = itemID;
    item.stackLimit = stackLimit;
    return item;
}

/// The searches as they read without the bounds the store keeps, over every slot.
struct PlainSearch {
    std::span<const ItemAndAmount> slots;

    // Returns the lowest slot with this item, whatever its metaData.
    int Find(int itemID) const {
        for (int slot = 0; slot < std::ssize(slots); ++slot) {
            if (!At(slot).IsEmpty() && At(slot).item->itemID == itemID) return slot;
        }
        return SlotStore::kNoSlot;
    }
    int FindEmpty(SlotStore::Choice choice) const {
        for (int slot = 0; slot < std::ssize(slots); ++slot) {
            if (choice.Allows(slot) && At(slot).IsEmpty()) return slot;
        }
        return SlotStore::kNoSlot;
    }
    int FindRoom(int itemID, float metaData, SlotStore::Choice choice) const {
        // Partial stacks are searched from the last slot down, empty ones from the first up. With
        // room in slots 2 and 6 the answer is 6; with no partial stack and slots 1 and 4 empty it
        // is 1.
        for (int slot = static_cast<int>(std::ssize(slots)) - 1; slot >= 0; --slot) {
            const ItemAndAmount& stack = At(slot);
            if (!stack.IsEmpty() && stack.item->itemID == itemID && stack.metaData == metaData &&
                stack.amount < stack.item->stackLimit && choice.Allows(slot))
                return slot;
        }
        return FindEmpty(choice);
    }
    const ItemAndAmount& At(int slot) const { return slots[static_cast<std::size_t>(slot)]; }
};

TEST(SlotStoreTest, SearchesFindWhatAFullReadOfTheSlotsFindsAfterAnyChange) {
    // Declared before the store, whose stacks point to these items. Limits of 3 and 5 let stacks
    // fill up often, so searches have to pass over full ones.
    const ItemBase kinds[] = {Kind(1, 3), Kind(2, 5)};
    constexpr float kMetaData[] = {0, 1};
    Dice dice(7);
    SlotStore store(9);
    for (int step = 0; step < 5'000; ++step) {
        const ItemBase& kind = dice.Pick(kinds);
        const float metaData = dice.Pick(kMetaData);
        const int slot = dice.Below(9);
        // One choice of each sort, built around the slot of this step, so the restricted searches
        // are tested on the slot that may just have changed.
        const SlotStore::Choice choices[] = {SlotStore::kAnySlot, SlotStore::Choice::Only(slot),
                                             SlotStore::Choice::Except(slot)};
        switch (dice.Below(5)) {
            case 0: std::ignore = store.Add(kind, metaData, dice.Pick(choices)); break;
            // Asks for 1 to 3 units, which may be more than the slot holds or come from an empty
            // slot.
            case 1: std::ignore = store.TakeAt(slot, 1 + dice.Below(3)); break;
            case 2:
                // Two times out of three the slot is emptied, so that gaps keep opening between
                // the stacks.
                store.Set(slot, dice.Below(3) ? ItemAndAmount{} : ItemAndAmount{&kind, 1, metaData});
                break;
            case 3: std::ignore = store.Take(kind.itemID); break;
            case 4:
                // About one step in a hundred clears the store; more often, it would rarely fill
                // up.
                if (dice.Below(20) == 0) store.Clear();
                break;
        }

        const PlainSearch plain{store.GetItems()};
        ASSERT_EQ(store.IsEmpty(), std::ranges::all_of(store.GetItems(), &ItemAndAmount::IsEmpty))
            << "step " << step;
        for (const ItemBase& each : kinds) {
            // Both kinds are searched, not just the one that changed, since a change to one slot
            // can affect the bounds for either.
            ASSERT_EQ(store.Find(each.itemID), plain.Find(each.itemID)) << "step " << step;
            for (float meta : kMetaData) {
                for (const SlotStore::Choice choice : choices)
                    ASSERT_EQ(store.FindRoom(each.itemID, meta, choice),
                              plain.FindRoom(each.itemID, meta, choice))
                        << "step " << step;
            }
        }
        for (const SlotStore::Choice choice : choices)
            ASSERT_EQ(store.FindEmpty(choice), plain.FindEmpty(choice)) << "step " << step;
    }
}

}  // namespace
}  // namespace brindlecot
