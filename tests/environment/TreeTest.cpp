/*
 * Plants an oak on a flat world and follows it from sapling to trunk and crown, then through leaf
 * fall, silk worms and reloads. Plant and Grow set up a tree; the tests then compare counts of
 * named tiles with the tree records of the active save. The top log holds up the crown, and the
 * record must agree with the blocks for the tree to be taken up again on loading. Random lengths
 * are handled by waiting out the longest one or by writing growthTime into the record.
 */
#include <set>

#include "environment/plants/Leaf.h"
#include "environment/plants/TreeManager.h"
#include "environment/plants/TreeShape.h"
#include "support/GameTest.h"

namespace brindlecot {
namespace {

constexpr Cell kSoil{8, 1};
constexpr Cell kFoot{8, 2};

class TreeTest : public FlatWorldTest {
protected:
    void Plant() {
        Place("Dirt", kSoil);
        Place("Oak Sapling", kFoot);
    }

    void Grow() {
        // A tap takes at least 2 seconds off, so maxGrowTime taps finish even the longest growth;
        // the sapling then has a second to become a tree. Interact returns false because the item
        // in hand is not used up.
        for (int i = 0; i < oak.maxGrowTime; ++i)
            EXPECT_FALSE(BlockAt<IInteractable>(kFoot).Interact(Item("Dirt"), 0));
        Run(1s);
    }

    static int CountTiles(std::string_view name) {
        int count = 0;
        for (const auto& [cell, tile] : GetWorld().GetLayer(kMainLayer))
            count += tile.block->itemName == name;
        return count;
    }

    // Counts the logs up from the foot, so it is right only while the trunk has no gap; read it
    // before cutting a lower log.
    static Cell TopLog() { return kFoot + Cell{0, CountTiles("Oak Log") - 1}; }
    static auto& Records() { return ActiveSave().savableBlocks.treeDictionary; }

    const TreeBase& oak = *GetData().GetTreeByName("Oak");
};

TEST_F(TreeTest, EveryShapeHasATrunkUnderThreeRowsOfLeavesAndShapesVary) {
    Random random;
    std::set<std::vector<Cell>> crowns;
    for (int i = 0; i < 500; ++i) {
        const TreeShape shape = TreeShape::Draw(oak, random);
        ASSERT_EQ(shape.logs.back(), (Cell{0, shape.height - 3}));
        // Whole-number division: with a height of 7 no leaf is below row 3, and the last log is at
        // row 4.
        for (Cell leaf : shape.leaves) EXPECT_GT(leaf.y, shape.height / 3);
        crowns.insert(shape.leaves);
    }
    EXPECT_GT(crowns.size(), 50u);
}

TEST_F(TreeTest, ASaplingGrowsAfterAReloadAndOnlyCuttingTheTopLogMakesTheLeavesFall) {
    Plant();
    // The longest growth a sapling can draw, which its last second completes.
    Records().begin()->second.growthTime = static_cast<float>(oak.maxGrowTime - 1);
    SaveAndReload();
    driver->Wait(oak.maxGrowTime - 0.5);
    // One leaf is taken off the count for the one broken just below.
    const int leaves = CountTiles("Oak Leaf") - 1;
    ASSERT_GT(leaves, 0);

    // A leaf broken off goes from the record, which would otherwise no longer fit the crown.
    GetWorld().RemoveTile({TopLog().Above()});
    SaveAndReload();
    // Kept now, since cutting the foot would make TopLog point one cell too low.
    const Cell top = TopLog();
    GetWorld().RemoveTile({kFoot});
    driver->Wait(oak.maxLeafDecayTime);
    EXPECT_EQ(CountTiles("Oak Leaf"), leaves);

    GetWorld().RemoveTile({top});
    SaveAndReload();
    driver->Wait(oak.maxLeafDecayTime);
    EXPECT_EQ(CountTiles("Oak Leaf"), 0);
    EXPECT_TRUE(Records().empty());
}

TEST_F(TreeTest, TenTapsShortenTheGrowthByTwentyToFiftySeconds) {
    Plant();
    Records().begin()->second.growthTime = 60;
    for (int tap = 0; tap < 10; ++tap) BlockAt<IInteractable>(kFoot).Interact(Item("Dirt"), 0);
    // Ten taps leave 10 to 40 of the 60 seconds: at 9.5 no tree can be there, at 40.5 it must.
    driver->Wait(9.5);
    EXPECT_EQ(CountTiles("Oak Log"), 0);
    driver->Wait(31);
    EXPECT_GT(CountTiles("Oak Log"), 0);
}

TEST_F(TreeTest, ASaplingWithoutRoomOrSoilFallsOutOnceAndABrokenOneNotAtAll) {
    const std::function<void()> endings[] = {[] { GetWorld().RemoveTile({kFoot}); },
                                             [] { GetWorld().RemoveTile({kSoil}); },
                                             [this] {
                                                 // The stone takes room that even the smallest tree
                                                 // needs, so the finished growth drops the sapling
                                                 // instead.
                                                 Place("Stone", kFoot + Cell{0, oak.minTreeHeight});
                                                 Grow();
                                             }};
    for (const auto& end : endings) {
        StartFlatWorld();
        Plant();
        end();
        Run(0.1s);
        EXPECT_EQ(NameAt(kFoot), "");
        // The loop runs by reference so that the address tells the first ending, in which the
        // sapling itself was removed and no drop is due.
        EXPECT_EQ(CountDropped("Oak Sapling"), &end == endings ? 0 : 1);
        EXPECT_TRUE(Records().empty());
    }
}

TEST_F(TreeTest, ASilkWormSpreadsThroughTheCrownAlsoAfterAReload) {
    Plant();
    Grow();
    const int leaves = CountTiles("Oak Leaf");
    auto& leaf = BlockAt<Leaf>(TopLog().Above());
    EXPECT_TRUE(leaf.Interact(Item("Silk Worm"), 0));
    EXPECT_FALSE(leaf.Interact(Item("Silk Worm"), 0));
    SaveAndReload();  // The worm is kept though its leaf has not darkened yet.
    EXPECT_EQ(CountTiles("Infested Oak Leaf"), 1);
    // The neighbour it reaches after 25 s takes 25 ticks to be infested in turn.
    Run(49.5s);
    // A third leaf would follow at 50 seconds, half a second after this count.
    EXPECT_EQ(CountTiles("Infested Oak Leaf"), 2);

    SaveAndReload();
    EXPECT_EQ(CountTiles("Infested Oak Leaf"), 2);
    Run(400s);
    EXPECT_EQ(CountTiles("Infested Oak Leaf"), leaves);
}

TEST_F(TreeTest, AnInfestedCrownFallsAsSilkOrNothing) {
    Plant();
    Grow();
    const int leaves = CountTiles("Oak Leaf");
    EXPECT_TRUE(BlockAt<Leaf>(TopLog().Above()).Interact(Item("Silk Worm"), 0));
    Run(600s);
    ASSERT_EQ(CountTiles("Infested Oak Leaf"), leaves);

    GetWorld().RemoveTile({TopLog()});
    driver->Wait(oak.maxLeafDecayTime);
    EXPECT_EQ(CountTiles("Infested Oak Leaf"), 0);
    int dropped = 0;
    for (const ItemAndAmount& stack : Drops()) dropped += stack.amount;
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(CountDropped("Silk Thread"), dropped) << "no fruit and no sapling";
}

// An oak leaf bears an apple one time in twelve, and one in seven of the others a sapling.
TEST_F(TreeTest, AHealthyCrownFallsAsTheOddAppleOrSapling) {
    int leaves = 0;
    int dropped = 0;
    for (int tree = 0; tree < 3; ++tree) {
        StartFlatWorld();
        Plant();
        Grow();
        leaves += CountTiles("Oak Leaf");
        GetWorld().RemoveTile({TopLog()});
        driver->Wait(oak.maxLeafDecayTime);
        EXPECT_EQ(CountTiles("Oak Leaf"), 0);
        int fallen = 0;
        for (const ItemAndAmount& stack : Drops()) fallen += stack.amount;
        EXPECT_EQ(CountDropped("Apple") + CountDropped("Oak Sapling"), fallen);
        dropped += fallen;
    }
    EXPECT_GT(dropped, 0);
    // An apple from 1/12 and a sapling from 1/7 of the other 11/12 make about 0.21 a leaf, so half
    // the leaves is a wide upper bound.
    EXPECT_LT(dropped, leaves / 2);
}

TEST_F(TreeTest, ALeafThatIsNotTheTreesLeavesTheTreeAlone) {
    Plant();
    Grow();
    const int leaves = CountTiles("Oak Leaf");
    TreeManager* tree = nullptr;
    for (const auto& child : GetWorld().GetObject().GetChildren())
        tree = tree ? tree : child->GetComponent<TreeManager>();
    ASSERT_NE(tree, nullptr);

    constexpr Cell kStray = kFoot + Cell{12, 0};
    Place("Oak Leaf", kStray);
    // Given the tree as its own though it is no leaf of the crown, it must neither mark the tree's
    // record when infested nor shorten it when broken.
    Leaf& stray = GetWorld().AddBehaviour<Leaf>({kStray}, *tree);
    EXPECT_TRUE(stray.Interact(Item("Silk Worm"), 0));
    GetWorld().RemoveTile({kStray});
    SaveAndReload();
    EXPECT_EQ(CountTiles("Oak Leaf"), leaves);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records().begin()->second.infectedLeaves, std::vector<bool>(static_cast<std::size_t>(leaves)));
}

TEST_F(TreeTest, ARecordThatDoesNotFitIsDroppedAndItsBlocksStay) {
    Plant();
    Grow();
    const int leaves = CountTiles("Oak Leaf");
    const SavedList grown = ActiveSave();
    const std::function<void(SavableTree&)> faults[] = {
        [](SavableTree& tree) { tree.treeName = "Baobab"; }, [](SavableTree& tree) { tree.layer = 99; },
        [](SavableTree& tree) { tree.infectedLeaves.pop_back(); },
        [](SavableTree& tree) { tree.leafPositions[1] = tree.leafPositions[0]; },
        [](SavableTree& tree) { tree.rootLogPos = {90, 90}; }};
    for (const auto& spoil : faults) {
        // Each fault starts from a fresh copy of the grown world, so the faults do not add up.
        SavedList world = grown;
        spoil(world.savableBlocks.treeDictionary[0]);
        StartWorld(world);
        // A tree that had been taken up would now shed its leaves; with the record dropped they
        // stay.
        GetWorld().RemoveTile({TopLog()});
        driver->Wait(oak.maxLeafDecayTime);
        EXPECT_TRUE(Records().empty());
        EXPECT_EQ(CountTiles("Oak Leaf"), leaves);
    }
}

}  // namespace
}  // namespace brindlecot
