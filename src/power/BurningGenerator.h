#pragma once

#include <optional>

#include "inventory/ItemIntake.h"
#include "inventory/SlotStore.h"
#include "inventory/window/IAltUI.h"
#include "power/BaseGenerator.h"
#include "world/Fire.h"

namespace brindlecot {

class ParticleSystem;

/// A generator with input slots and a fire, which generates on every tick while the fire burns. Its kinds say
/// what feeds the fire.
class BurningGenerator : public BaseGenerator, public ItemIntake, public IAltUI {
public:
    void Init() override;
    bool Interact(const ItemBase& item, float metaData) override;

    bool IsFullWithItem(int itemID, float metaData) const override {
        return inputItems.IsFullWithItem(itemID, metaData);
    }
    bool AddItem(const ItemBase& item, FacingDirect sourceDirction, float metaData) override;

    void ItemsUpdated() override;

    bool isBurning() const { return fire.IsBurning(); }
    const SlotStore& GetInputs() const { return inputItems; }

protected:
    /// Uses up the fuel of one burn and says how long that lasts; nothing when there is none.
    virtual std::optional<float> TakeFuel() = 0;
    /// For a kind whose every burn lasts the same, and so is not saved.
    virtual std::optional<float> GetEveryBurn() const { return std::nullopt; }

    /// Lights the next burn, unless one is under way.
    void CheckIfShouldProcess();
    void UseItemInSlot(int slot);

    /// The slots, the fire and the energy, which every kind's window begins with.
    void ShowFirebox(BlockWindow& window, const char* slotCaption);

    SlotStore inputItems;

private:
    void Generate() override;
    void onDeactivate() override { inputItems.Spill(GetSite()); }
    void AnnounceFire() const;

    Fire<SavableSolidFuelGen> fire;
    ParticleSystem* smoke = nullptr;
};

}  // namespace brindlecot
