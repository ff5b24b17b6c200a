#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "core/Site.h"
#include "core/definitions/ItemAndAmount.h"
#include "engine/containers/SmallVector.h"
#include "engine/scene/Prefetch.h"
#include "save/records/InventoryRecords.h"

namespace brindlecot {

/// The stack that a saved slot stands for: empty for an unknown item or no units; a metaData of -1 reads 0.
ItemAndAmount ReadSavedStack(int itemID, int quantity, float metaData);

inline InventoryData ToSavedStack(const ItemAndAmount& stack) {
    return {stack.item->itemID, stack.amount, stack.metaData};
}

/// Slots that hold stacks. Every change reaches the save record before the call returns, and a window shows
/// the store itself. It tells nobody of its changes: that is for whoever makes them.
class SlotStore {
public:
    static constexpr int kNoSlot = -1;

    /// Which slots a unit may go into; by default all.
    struct Choice {
        static constexpr Choice Only(int slot) { return {slot, true}; }
        static constexpr Choice Except(int slot) { return {slot, false}; }
        constexpr bool Allows(int candidate) const { return (candidate == slot) == only; }

        int slot;
        bool only;
    };
    static constexpr Choice kAnySlot{kNoSlot, false};

    /// Empty slots that no record backs.
    explicit SlotStore(int slotCount = 0) : slots(static_cast<std::size_t>(slotCount)) {}

    /// Restores `slotCount` slots from a block's record, which must outlive the store and keep its length,
    /// and keeps it current. Stacks saved beyond the last slot take empty ones, or else fall out at `site`.
    void Bind(SavedSlots& saved, int slotCount, Site site);
    /// The same for a pipe, which keeps each entry's `facingDirect` itself.
    void Bind(std::vector<InventoryDataWithDirection>& saved, int slotCount, Site site);

    /// Asks memory for the stacks and their record, ahead of a timer that reads them.
    void FetchAhead() const {
        Prefetch(slots.data());
        std::visit([](auto saved) { Prefetch(saved.data()); }, record);
    }

    int GetSize() const { return static_cast<int>(slots.size()); }
    const ItemAndAmount& operator[](int slot) const { return slots[static_cast<std::size_t>(slot)]; }
    std::span<const ItemAndAmount> GetItems() const { return slots; }
    bool IsEmpty() const;
    int Count(const ItemBase& item, float metaData) const;

    /// The first slot of that item, with that metaData if one is given; or `kNoSlot`.
    int Find(int itemID, std::optional<float> metaData = {}) const;
    int FindEmpty(Choice choice = kAnySlot) const;
    /// Where one more unit would go: the last partial stack of its kind, else the first empty slot.
    int FindRoom(int itemID, float metaData, Choice choice = kAnySlot) const;
    bool IsFullWithItem(int itemID, float metaData) const { return FindRoom(itemID, metaData) == kNoSlot; }

    /// Puts one unit where `FindRoom` says; false when there is no room.
    [[nodiscard]] bool Add(const ItemBase& item, float metaData, Choice choice = kAnySlot);
    /// The same, but a unit without room falls out at `site`.
    void AddOrDrop(const ItemBase& item, float metaData, Site site, Choice choice = kAnySlot);
    /// Into a slot that is empty or holds that item, whatever its stack limit.
    void AddAt(int slot, const ItemBase& item, float metaData, int amount = 1);

    /// Takes one unit from the slot that `Find` gives; false when there is none.
    [[nodiscard]] bool Take(int itemID, std::optional<float> metaData = {});
    /// Takes up to that many units; false for an empty slot or `kNoSlot`.
    bool TakeAt(int slot, int amount = 1);

    /// Replaces the slot's stack, and gives the old one. A stack without units empties the slot.
    ItemAndAmount Set(int slot, ItemAndAmount stack);
    /// Writes a stack that is away from the store, in a finger say, into the record of its empty slot, for a
    /// save; the slot itself stays empty. False when no record backs the store, or the record of the slot
    /// holds a stack already: the slot's own, or one lent before `EndLoan`.
    bool LendToRecord(int slot, const ItemAndAmount& stack);
    /// The record holds the slot's own stack again.
    void EndLoan(int slot) { WriteRecord(slot, (*this)[slot]); }
    void Clear();
    /// Empties every slot into the world, one drop a stack.
    void Spill(Site site);

private:
    template <class Entry>
    void BindRecord(std::vector<Entry>& saved, int slotCount, Site site);
    void WriteRecord(int slot, const ItemAndAmount& stack);
    /// Keeps the bounds below true after the slot's stack changed.
    void NoteChange(int slot);

    SmallVector<ItemAndAmount, 2> slots;  // a pipe or a machine holds one or two
    // A chest's searches read only the slots between these, not the whole store.
    int lastFilled = kNoSlot;  ///< No stack lies after it.
    int firstEmpty = 0;        ///< No empty slot lies before it; the size when none is empty.
    std::variant<std::span<InventoryData>, std::span<InventoryDataWithDirection>> record;
};

}  // namespace brindlecot
