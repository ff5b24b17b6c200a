#pragma once

#include "inventory/blocks/Container.h"
#include "support/GameTest.h"

namespace brindlecot {

/// A FlatWorldTest with chests to fill and count, and a wrench.
class PipeTest : public FlatWorldTest {
protected:
    static void Fill(Site site, std::string_view itemName, int amount) {
        for (int i = 0; i < amount; ++i)
            ASSERT_TRUE(BlockAt<IItemInput>(site).AddItem(Item(itemName), FacingDirect::NULL_, 0));
    }

    static int CountAt(Site site, std::string_view itemName) {
        return CountIn(BlockAt<IIntemOutput>(site).GetItems(), itemName);
    }

    static void Wrench(Site site) { EXPECT_FALSE(BlockAt<IInteractable>(site).Interact(Item("Wrench"), 0)); }

    static void Face(Site site, FacingDirect side) {
        for (std::size_t turns = 0; FacingAt(site) != side && turns < kAllSides.size(); ++turns) Wrench(site);
        ASSERT_EQ(FacingAt(site), side);
    }

    void PlaceChests(Site around, std::initializer_list<FacingDirect> sides) {
        for (FacingDirect side : sides) Place("Oak Chest", around.Toward(side));
        Settle();
    }
};

}  // namespace brindlecot
