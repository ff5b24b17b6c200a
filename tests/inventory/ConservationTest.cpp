/*
 * Plays 1500 random steps for each seed and checks after each one that no unit has been lost or
 * made. Stock fills the bag, the toolbar and a chest's surroundings, and Everything then adds up
 * the grids, the stacks on the fingers, the chest and the drops. Act picks one event per step,
 * mostly a touch. Drops that a reload leaves behind are kept in leftOnTheGround, from which each
 * later total starts.
 */
#include <map>

#include "inventory/InventoryTest.h"
#include "inventory/blocks/Container.h"
#include "inventory/crafting/RecipeManager.h"

namespace brindlecot {
namespace {

constexpr Cell kChest{6, 2};
constexpr int kFingers = 3;

/// Several fingers at random, between crafts, closings, lost focus and reloads.
class ConservationTest : public InventoryTest, public testing::WithParamInterface<int> {
protected:
    /// In quarters of a plank, which crafting does not change.
    using Worth = std::map<std::string, int>;

    // Wood is pooled under one key because crafting turns one kind into another: a log is worth 16
    // and becomes four planks at 4 each, and four planks become a workbench, 16 again. Other items
    // are keyed by name and metaData, so an axe whose wear changed would show up as one key
    // missing and another added.
    static void Tally(Worth& worth, std::span<const ItemAndAmount> stacks) {
        static const Worth wood{{"Oak Log", 16}, {"Oak Planks", 4}, {"Stick", 1}, {"Workbench", 16}};
        for (const ItemAndAmount& stack : StacksIn(stacks)) {
            EXPECT_LE(stack.amount, stack.item->stackLimit);
            const auto found = wood.find(stack.item->itemName);
            if (found != wood.end()) {
                worth["wood"] += stack.amount * found->second;
            } else {
                worth[fmt::format("{} {}", stack.item->itemName, stack.metaData)] += stack.amount;
            }
        }
    }

    static void TallyDrops(Worth& worth) {
        for (ItemAndAmount drop : Drops()) {
            // The amount is swapped for 1 and the old one drives the loop, so a drop of 3 is
            // tallied as three single units. The stack limit checked in Tally is thus not applied
            // to the size of a drop.
            for (int units = std::exchange(drop.amount, 1); units > 0; --units) Tally(worth, {&drop, 1});
        }
    }

    Worth Everything() const {
        Worth worth = leftOnTheGround;
        for (const SlotStore* store : {&Toolbar(), &Bag(), &Output(), &Splitter()})
            Tally(worth, store->GetItems());
        // A lifted stack is in none of the stores above, so without this loop it would seem lost
        // while a finger holds it.
        for (const auto& [finger, lifted] : GetInventory().GetHand().GetLifted())
            Tally(worth, {&lifted.stack, 1});
        Tally(worth, BlockAt<Container>(kChest).GetItems());
        TallyDrops(worth);
        return worth;
    }

    void Stock() {
        constexpr std::array names{"Oak Log", "Oak Planks", "Dirt", "Sand"};
        // The upper end of Range is exclusive, hence the + 1 that lets a full stack occur.
        for (int slot = 0; slot < Bag().GetSize(); ++slot)
            Bag().Set(slot, Units(AnyOf(names), random.Range(1, kFullStack + 1)));
        // The axes get wear 1 to 6, so each has a key of its own in the tally and two of them
        // cannot trade wear unnoticed with a third value.
        for (int slot = 0; slot < 6; ++slot)
            Toolbar().Set(slot, {&Item("Stone Axe"), 1, static_cast<float>(slot + 1)});
        Place("Oak Chest", kChest);
        Settle();
    }

    const char* AnyOf(std::span<const char* const> choices) {
        return choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size())))];
    }

    void Touch() {
        // One of these 21 entries is drawn per touch; "craft" is listed twice to double its
        // chance.
        constexpr std::array ids{"bag.0",
                                 "bag.1",
                                 "bag.2",
                                 "bag.7",
                                 "toolbar.0",
                                 "toolbar.7",
                                 "split.custom",
                                 "split.half",
                                 "split.output",
                                 "split.more",
                                 "split.less",
                                 "output",
                                 "window.0",
                                 "window.1",
                                 "tab.BASE",
                                 "tab.BLOCKS",
                                 "recipe.oak_planks",
                                 "recipe.stick",
                                 "recipe.workbench",
                                 "craft",
                                 "craft"};
        const char* id = AnyOf(ids);
        const int finger = random.Range(0, kFingers);
        // Many ids are on screen only at times, such as window.0 without the chest's window; a
        // step that draws one of those does nothing.
        if (!driver->IsShown(id)) return;
        // A finger that was up goes down here and stays there. On its next turn it moves, and in
        // one case out of three it stays down after that too, so stacks remain lifted while other
        // fingers and events come between.
        if (down.insert(finger).second) return driver->Down(finger, id);
        driver->Move(finger, id);
        if (random.Range(0, 3) == 0) return;
        driver->RunFrames(1);
        driver->Up(finger);
        down.erase(finger);
    }

    void Craft() {
        constexpr std::array products{"Oak Planks", "Stick", "Workbench"};
        // Selects the product's recipe directly, so this works whichever tab is showing; the
        // selection has to come before the craft call, which acts on it.
        Screen().GetRecipes().GoToCraftIngredient(Item(AnyOf(products)));
        Screen().GetRecipes().CraftSelectedRecipe();
    }

    void Reload() {
        // Must come before the reload, which does not bring drops back. They are added to the
        // running total here, or the next comparison would miss them.
        TallyDrops(leftOnTheGround);
        down.clear();
        SaveAndReload();
    }

    void Act() {
        const int roll = random.Range(0, 200);
        // With the screen closed there is nothing to touch, so an odd roll opens it and an even
        // one taps the chest.
        if (!Screen().IsOpen()) return roll % 2 ? Screen().Open() : TapBlock(kChest);
        // The limits are cumulative over 0 to 199: 1 roll reloads, 2 take the focus away, 2 close
        // the window, 4 close the screen, 5 craft, and the other 186 touch.
        if (roll < 1) return Reload();
        if (roll < 3) return driver->Blur();
        if (roll < 5) return Screen().CloseWindow();
        if (roll < 9) return Screen().Close();
        if (roll < 14) return Craft();
        Touch();
    }

    // Seeded from the test parameter alone, so a failing seed can be run again with the same
    // rolls.
    Random random{static_cast<std::uint64_t>(GetParam())};
    // The fingers that Touch has pressed and not yet lifted.
    std::set<int> down;
    Worth leftOnTheGround;
};

TEST_P(ConservationTest, EveryUnitIsAccountedFor) {
    Stock();
    const Worth atStart = Everything();
    for (int step = 0; step < 1500; ++step) {
        Act();
        driver->RunFrames(2);
        // Stops at the first step that breaks the total, since later steps would only repeat the
        // same difference.
        ASSERT_EQ(Everything(), atStart) << "after step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ConservationTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace brindlecot
