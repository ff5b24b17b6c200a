#pragma once

#include "inventory/blocks/Container.h"
#include "support/GameTest.h"

namespace brindlecot {

/// A FlatWorldTest with chests to fill and count, and a wrench.
class PipeTest : public FlatWorldTest {
protected:
    /// Callers assert the result, so that a block that takes less ends the test before it goes on wrongly.
    [[nodiscard]] static testing::AssertionResult Fill(Site site, std::string_view itemName, int amount) {
        for (int unit = 0; unit < amount; ++unit) {
            if (!BlockAt<IItemInput>(site).AddItem(Item(itemName), FacingDirect::NULL_, 0))
                return testing::AssertionFailure() << NameAt(site) << " took " << unit << " " << itemName;
        }
        return testing::AssertionSuccess();
    }

    static int CountAt(Site site, std::string_view itemName) {
        return CountIn(BlockAt<IIntemOutput>(site).GetItems(), itemName);
    }

    static void Wrench(Site site) { EXPECT_FALSE(BlockAt<IInteractable>(site).Interact(Item("Wrench"), 0)); }

    /// Asserted as Fill is.
    [[nodiscard]] static testing::AssertionResult Face(Site site, FacingDirect side) {
        for (std::size_t turns = 0; FacingAt(site) != side && turns < kAllSides.size(); ++turns) Wrench(site);
        if (FacingAt(site) == side) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << NameAt(site) << " faces " << EnumName(FacingAt(site)) << ", not " << EnumName(side);
    }

    void PlaceChests(Site around, std::initializer_list<FacingDirect> sides) {
        for (FacingDirect side : sides) Place("Oak Chest", around.Toward(side));
        Settle();
    }
};

}  // namespace brindlecot
