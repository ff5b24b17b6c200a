/*
 * Presses simulated fingers on a small flat world and checks which blocks break, appear or change,
 * and what that costs the inventory. A typical test puts an item in the hand with Hold, builds
 * with Place, lets the driver touch a cell, and reads the result with NameAt and Count once enough
 * frames have run. Much of it rests on the length of a touch: up to 0.2 s it is a tap, longer it
 * is a hold. The last test uses no fixture and draws drops straight from the definitions.
 */
#include "core/definitions/ToolBase.h"
#include "engine/graphics/Camera.h"
#include "inventory/PlayerInventory.h"
#include "player/TouchFixture.h"
#include "player/touch/BlockDrops.h"

namespace brindlecot {
namespace {

using BlockInteractionTest = TouchFixture;
using testing::ElementsAre;

TEST_F(BlockInteractionTest, OnlyASuitableToolBreaksAtItsFullSpeed) {
    const float breakTime = Item("Stone").As<BlockBase>()->breakTime;
    const auto speed = [](const char* name) { return Item(name).As<ToolBase>()->speedMultiplier; };
    // The rate divides the break time: a pickaxe suits stone and counts in full, an axe keeps 0.4
    // of its own multiplier, and dirt, which is no tool, gives a flat 0.3.
    const std::pair<const char*, float> cases[] = {
        {"Stone Pickaxe", speed("Stone Pickaxe")}, {"Stone Axe", speed("Stone Axe") * 0.4f}, {"Dirt", 0.3f}};
    for (const auto& [held, rate] : cases) {
        Hold(held);
        Place("Stone", kNear);
        // The 0.2 s that tell a hold from a tap break nothing, so they are added undivided at
        // every rate. The tolerance is three frames of 1/60 s.
        EXPECT_NEAR(Mine(kNear), 0.2 + breakTime / rate, 0.05) << held;
        EXPECT_EQ(NameAt(kNear), "") << "the touch that broke it must not place";
    }
    EXPECT_EQ(CountCarriedOrDropped("Stone"), 3);
}

TEST_F(BlockInteractionTest, ALongTouchPoursAndPlacesNothingWhereItIsLifted) {
    const char* bucket = "Clay Lava Bucket";
    Hold(bucket);
    Place("Stone", kNear);
    Mine(kNear);
    EXPECT_EQ(NameAt(kNear), "");
    EXPECT_EQ(Count(bucket), 1);

    Hold("Dirt", 2);
    Place("Stone", kNear.Below());
    driver->Down(0, kNear.Below());
    // Half a second makes the touch a hold, yet is far from the 4 s that stone takes at the hand's
    // rate of 0.3, so the finger slides away from a block that still stands.
    Run(0.5s);
    driver->Move(0, kNear);
    driver->Up(0);
    Run(0.4s);
    EXPECT_EQ(NameAt(kNear), "");
    EXPECT_EQ(Count("Dirt"), 2);
}

TEST_F(BlockInteractionTest, AHalfBrokenBlockResumesUnlessAnotherWasTouched) {
    Place("Stone", kNear);
    driver->Hold(kNear, 2.2);
    // Stone takes 4 s by hand. The first hold waits 0.2 s and does 2 s of work; the second waits
    // 0.2 s again and does the other 2 s, hence 2.2.
    EXPECT_NEAR(Mine(kNear), 2.2, 0.1);

    Place("Stone", kNear);
    driver->Hold(kNear, 2.2);
    // Touching another block throws the 2 s of work away, so the full 4 s and the 0.2 s wait are
    // due again.
    driver->Tap(kNear.Below());
    EXPECT_NEAR(Mine(kNear), 4.2, 0.1);
}

// A frame lasts 1/60 s: the finger's first frame and twelve more make exactly 0.2 s.
TEST_F(BlockInteractionTest, ATouchOfAFifthOfASecondIsATapAndOneFrameMoreAHold) {
    Place("Oak Chest", kNear);
    Settle();
    for (const auto& [frames, opens] : {std::pair{13, true}, std::pair{14, false}}) {
        driver->Down(0, kNear);
        driver->RunFrames(frames);
        driver->Up(0);
        Run(0.4s);
        EXPECT_EQ(PlayerController::isInventoryOpen(), opens) << frames;
        if (opens) driver->Tap("inventory.close");
        // The pause keeps the next round's touch clear of this one; the loop below shows that 0.4
        // s is enough after a hold and 0.1 s is not.
        Run(0.4s);
    }
    // Nor is a tap so soon after a hold that it may be the same finger bouncing.
    for (const auto& [pause, opens] : {std::pair{0.1s, false}, std::pair{0.4s, true}}) {
        driver->Down(0, kNear);
        driver->RunFrames(14);
        driver->Up(0);
        Run(pause);
        driver->Tap(kNear);
        Run(0.1s);
        EXPECT_EQ(PlayerController::isInventoryOpen(), opens) << pause.count();
        if (opens) driver->Tap("inventory.close");
        Run(0.4s);
    }
}

// Breaking waits while a finger is on a button, and starts again once the player has walked out of reach.
TEST_F(BlockInteractionTest, AButtonPausesTheBreakingThatWalkingAwayUndoes) {
    const auto secondsLeft = [this] {
        const double start = GetEngine().GetClock().GetTime();
        EXPECT_TRUE(driver->WaitUntil([] { return NameAt(kNear).empty(); }, 10));
        return GetEngine().GetClock().GetTime() - start;
    };
    const double byHand = Item("Stone").As<BlockBase>()->breakTime / 0.3;

    Place("Stone", kNear);
    driver->Down(0, kNear);
    Run(std::chrono::duration<double>(byHand / 2));
    driver->Down(1, "hud.crouch");
    // Had the work gone on during this second, 1.2 s would be left instead of 2.2, well outside
    // the tolerance of 0.1.
    Run(1s);
    driver->Up(1);
    // A hold breaks nothing in its first 0.2 s.
    EXPECT_NEAR(secondsLeft(), 0.2 + byHand / 2, 0.1) << "as much as was left when the button was pressed";
    driver->Up(0);
    Run(0.4s);

    Place("Stone", kNear);
    driver->Down(0, kNear);
    Run(std::chrono::duration<double>(byHand / 2));
    driver->Down(1, "hud.left");
    EXPECT_TRUE(driver->WaitUntil([] { return Position().x < kNear.x - 6; }, 5));
    driver->Up(1);
    driver->Down(1, "hud.right");
    EXPECT_TRUE(driver->WaitUntil([] { return Position().x > kNear.x - 2.2f; }, 5));
    driver->Up(1);
    // Work kept from before the walk would leave about 2.2 s; the bound, 0.8 times 4 or 3.2 s,
    // shows that it was lost.
    EXPECT_GT(secondsLeft(), byHand * 0.8);
    driver->Up(0);
}

TEST_F(BlockInteractionTest, ABlockNeedsReachSupportAndRoom) {
    Hold("Dirt", 5);
    // Each cell fails one condition: the first rests on the floor but lies six columns from the
    // player, the second is near but has no neighbour, and the third is where the player stands.
    for (Cell refused : {Cell{3, 2}, Cell{-1, 4}, Cell{-3, 2}}) driver->Tap(refused);
    EXPECT_EQ(Count("Dirt"), 5);
    driver->Tap(kNear);
    EXPECT_EQ(NameAt(kNear), "Dirt");
    EXPECT_EQ(Count("Dirt"), 4);

    const Cell aloft{-2, 4};
    driver->Tap(aloft);
    // A layer number one higher lies behind the main layer. The cell has no neighbour on its own
    // layer, so the ladder is its sole support.
    Place("Ladder", Site{aloft, kMainLayer + 1});
    driver->Tap(aloft);
    EXPECT_EQ(NameAt(aloft), "Dirt") << "whatever stands behind holds a block up";
    EXPECT_EQ(Count("Dirt"), 3);
}

TEST_F(BlockInteractionTest, OnlyASolidBlockOnTheMainLayerKeepsClearOfThePlayer) {
    const Cell head{-3, 3};
    const Cell feet = head.Below();
    ASSERT_NEAR(Position().x, feet.x, 0.1f);
    // With stone behind it the cell has support, so the refusal of the dirt must come from the
    // body in the way.
    Place("Stone", Site{head, kMainLayer + 1});
    Hold("Dirt", 2);
    driver->Tap(head);
    EXPECT_EQ(NameAt(head), "");
    Hold("Ladder");
    driver->Tap(head);
    EXPECT_EQ(NameAt(head), "Ladder");

    const Site behindFeet{feet, kMainLayer + 1};
    Place("Stone", behindFeet.Below());
    UIManager::instance->ChangeLayer(LayerIndex(behindFeet.layer));
    Hold("Dirt", 2);
    driver->Tap(feet);
    EXPECT_EQ(NameAt(behindFeet), "Dirt");
}

TEST_F(BlockInteractionTest, ABlockWithNothingToStandOnLeavesTheWaterItWasAimedAt) {
    const Cell inTheAir{-1, 4};
    Place("WaterBlock", inTheAir);
    Hold("Dirt", 1);
    driver->Tap(inTheAir);
    // The refusal has to come before the water is cleared; in the other order the cell would end
    // up empty with the dirt still in the hand.
    EXPECT_EQ(NameAt(inTheAir), "WaterBlock");
    EXPECT_EQ(Count("Dirt"), 1);
}

TEST_F(BlockInteractionTest, NoBlockGoesIntoTheBodyEvenWhereItStandsInWater) {
    const Cell feet{-3, 2};
    ASSERT_NEAR(Position().x, feet.x, 0.1f);
    // Dirt on both sides keeps the water in the player's column and gives each cell support, so
    // that nothing but the body can stand in the way of a block.
    for (int x : {feet.x - 1, feet.x + 1}) {
        for (int y : {2, 3, 4}) Place("Dirt", Cell{x, y});
    }
    for (Cell body : {feet, feet.Above()}) Place("WaterBlock", body);
    Hold("Dirt", 5);
    for (Cell body : {feet, feet.Above()}) {
        driver->Tap(body);
        EXPECT_EQ(NameAt(body), "WaterBlock");
    }
    EXPECT_EQ(Count("Dirt"), 5);
}

TEST_F(BlockInteractionTest, AMouseCanPlaceWhileAKeyWalksAndOneTapUsesOneItem) {
    Hold("Dirt", 5);
    Keys().KeyDown(KeyCode::Left);
    Run(1s);
    EXPECT_LT(Position().x, -6);
    EXPECT_EQ(Count("Dirt"), 5);
    // 0.18 s is just under the tap limit: the touch lasts several frames but uses one item. The
    // key is still down, so the player walks on meanwhile.
    driver->Hold(Vec2{std::round(Position().x) + 2.6f, 2}, 0.18);
    EXPECT_EQ(Count("Dirt"), 4);
}

TEST_F(BlockInteractionTest, AFingerOnAButtonKeepsTheOthersOffTheWorld) {
    Hold("Dirt", 5);
    driver->Down(1, "hud.crouch");
    driver->Tap(kNear);
    driver->Move(1, kNear);
    driver->RunFrames(2);
    driver->Up(1);
    driver->Tap("hud.bag");
    driver->Tap("inventory.close");
    Run(0.1s);
    EXPECT_EQ(Count("Dirt"), 5);
}

TEST_F(BlockInteractionTest, TheTapThatPlacesAWorkbenchDoesNotOpenItButALaterOneDoesOnAnyLayer) {
    Hold("Workbench");
    // 0.2 s is the longest touch that is still a tap, which gives the newly placed workbench the
    // most frames in which to open by mistake.
    driver->Hold(kNear, 0.2);
    Settle();
    EXPECT_FALSE(PlayerController::isInventoryOpen());
    UIManager::instance->ChangeLayer(3);
    driver->Tap(kNear);
    EXPECT_TRUE(PlayerController::isInventoryOpen());

    driver->Tap("inventory.close");
    const Cell inFront{0, 2};
    Place("Workbench", Site{inFront, kFrontLayer});
    Settle();
    UIManager::instance->ChangeLayer(LayerIndex(kMainLayer));
    Hold("Stick");
    driver->Tap(inFront);
    EXPECT_TRUE(PlayerController::isInventoryOpen()) << "the front layer is reached from behind it too";
}

TEST_F(BlockInteractionTest, SeedsNeedTilledDirtAndTheSaplingPlainDirt) {
    const int& planted = CountTracked("Pickup Crop");
    Place("Dirt", kNear.Below());
    Hold("Barley Seeds");
    driver->Tap(kNear);
    EXPECT_EQ(NameAt(kNear), "");

    Hold("Stone Hoe");
    driver->Down(0, kNear.Below());
    EXPECT_TRUE(driver->WaitUntil([] { return NameAt(kNear.Below()) == "Tilled Dirt"; }, 5));
    driver->Up(0);
    Settle();
    // Tilling turns the block into another in place; a break would have left dirt to carry or pick
    // up.
    EXPECT_EQ(CountCarriedOrDropped("Dirt"), 0);

    Hold("Oak Sapling");
    driver->Tap(kNear);
    EXPECT_EQ(NameAt(kNear), "");
    Hold("Barley Seeds");
    driver->Tap(kNear);
    EXPECT_EQ(NameAt(kNear), "Barley Seeds");
    EXPECT_EQ(planted, 1);

    Place("Dirt", kNear.Right().Below());
    Hold("Oak Sapling");
    driver->Tap(kNear.Right());
    EXPECT_NE(NameAt(kNear.Right()), "");
    EXPECT_EQ(planted, 1) << "a sapling is no crop";
}

TEST_F(BlockInteractionTest, AHoeHeldOnTillsEachCellItIsDraggedOverAndBreaksNone) {
    const Cell first = kNear.Below();
    const Cell second = first + Cell{1, 0};
    Place("Dirt", first);
    Place("Dirt", second);
    Hold("Stone Hoe");
    const float hunger = Vitals().GetHunger();
    driver->Down(0, first);
    Run(2s);
    driver->Move(0, second);
    Run(2s);
    driver->Up(0);
    Settle();
    EXPECT_EQ(NameAt(first), "Tilled Dirt");
    EXPECT_EQ(NameAt(second), "Tilled Dirt");
    EXPECT_EQ(CountCarriedOrDropped("Dirt"), 0);
    // Two cells at 0.02 each make 0.04; a further charge for the long stay would go beyond the
    // tolerance.
    EXPECT_NEAR(hunger - Vitals().GetHunger(), 0.04, 1e-4) << "each cell costs what a broken block does";
}

TEST_F(BlockInteractionTest, BucketsPourAndFillAndLavaUsesUpAClayOne) {
    const Cell pit = kNear.Below();
    Place("Stone", pit.Below());
    GetWorld().RemoveTile({pit});
    Hold("Clay Water Bucket");
    driver->Tap(pit);
    driver->Tap(pit);
    Settle();
    EXPECT_EQ(NameAt(pit), "WaterBlock") << "a second tap at once does not take back what was poured";
    EXPECT_EQ(Count("Clay Bucket"), 1);

    driver->Tap(pit);
    Settle();
    EXPECT_EQ(NameAt(pit), "");
    EXPECT_EQ(Count("Clay Water Bucket"), 1);

    Hold("Clay Lava Bucket");
    driver->Tap(pit);
    EXPECT_EQ(NameAt(pit), "LavaBlock");
    EXPECT_EQ(Count("Clay Bucket") + Count("Clay Lava Bucket"), 0);
}

// Only the hanging source is water that a bucket can take; the floor beside it holds what flows from it.
TEST_F(BlockInteractionTest, AnEmptyBucketTakesNothingFromFlowingWater) {
    const Cell flowing{0, 2};
    Place("Stone", Cell{2, 2});
    Place("WaterBlock", Cell{1, 3});
    Run(5s);
    // Without water in this cell an unchanged bucket would prove nothing, so the test stops here
    // if the flow has not arrived.
    ASSERT_EQ(NameAt(flowing), "WaterBlock");
    Hold("Clay Bucket");
    driver->Tap(flowing);
    Settle();
    EXPECT_EQ(Count("Clay Bucket"), 1);
    EXPECT_EQ(NameAt(flowing), "WaterBlock");
}

TEST_F(BlockInteractionTest, StoneBesideOnlyOneLiquidBreaksAsUsual) {
    const Cell stone{0, 1};
    Fill("Stone", {-1, 0}, {1, 0});
    for (const char* liquid : {"WaterBlock", "LavaBlock"}) {
        Place(liquid, stone.Left());
        Place("Stone", stone);
        driver->Hold(stone, 5);
        EXPECT_NE(NameAt(stone), "Stone") << liquid;
        GetWorld().RemoveFluidTile({stone});
        GetWorld().RemoveFluidTile({stone.Left()});
        Settle();
    }
    EXPECT_EQ(CountCarriedOrDropped("Stone"), 2);
}

TEST_F(BlockInteractionTest, StoneBetweenWaterAndLavaDropsAndStays) {
    const Cell stone{0, 1};
    Fill("Stone", {-1, 0}, {1, 0});
    Place("WaterBlock", stone.Left());
    Place("LavaBlock", stone.Right());
    // Two breaks in one hold end after 0.2 + 4 + 4 = 8.2 s, and a third would need 12.2 s. So 8.5
    // s yields two drops, with the stone there again afterwards.
    driver->Hold(stone, 8.5);
    EXPECT_EQ(NameAt(stone), "Stone");
    EXPECT_EQ(CountCarriedOrDropped("Stone"), 2);
}

TEST_F(BlockInteractionTest, AWornOutToolIsReplacedByASpareWithItsOwnWear) {
    const ItemBase& pickaxe = Item("Stone Pickaxe");
    GetInventory().GetToolbar().AddItem(pickaxe.itemID, 0, 2);
    GetInventory().GetBag().AddItem(pickaxe.itemID, 5, 7);
    // The pickaxe in the toolbar has 2 uses left and the spare in the bag 7. The first break
    // leaves 1, the second wears it out and brings in the spare at 7, and the third takes that to
    // 6.
    for (int wear : {1, 7, 6}) {
        Place("Stone", kNear);
        Mine(kNear);
        EXPECT_EQ(TextOf("hud.held.text"), fmt::format("{}/{}", wear, pickaxe.metaData));
    }
    EXPECT_EQ(Count("Stone Pickaxe"), 1);
}

// Zoomed in, a block three cells over the head lies in the top band of the screen; zoomed out a little, a
// block just over the head lies just under that band.
TEST_F(BlockInteractionTest, TheMagnifierShowsBelowAFingerNearTheTopAndAboveOneElsewhere) {
    const auto screenHeight = static_cast<float>(config.height);
    for (const auto& [size, cell, below] :
         {std::tuple{2.5f, Cell{-4, 5}, true}, {2.5f, Cell{-2, 2}, false}, {2.75f, Cell{-2, 4}, false}}) {
        Camera::GetMain()->SetOrthographicSize(size);
        Run(0.5s);
        Place("Stone", cell);
        const Vec2 finger = driver->Locate(cell);
        // Pixel heights count down from the top. This guards the setup: the cell must lie in the
        // upper 1/4.5 of the screen in just the case meant to put the lens below.
        ASSERT_EQ(finger.y < screenHeight / 4.5f, below);
        driver->Down(0, cell);
        Run(0.3s);
        const Rect lens = ShownWidget("magnifier").pixels;
        EXPECT_EQ(lens.Centre().y > finger.y, below) << cell.y;
        // On a screen 700 pixels high the lens would sit 100 above the finger, or 100 + 50 = 150
        // below it.
        EXPECT_NEAR(std::abs(lens.Centre().y - finger.y), screenHeight / 7 + (below ? 50 : 0), 1) << cell.y;
        driver->Up(0);
        Run(0.4s);
    }
}

TEST(BlockDropsTest, TheToolAndTheBlockDecideWhatFalls) {
    const Engine engine;
    const auto draw = [](const char* block, const char* tool, bool infected = false) {
        return BlockDrops::Draw(*GetData().GetBlockByName(block), GetData().Item(tool).As<ToolBase>(),
                                infected);
    };
    EXPECT_THAT(draw("Stone", "Stone Hammer"), ElementsAre(Stack("Gravel", 1)));
    EXPECT_THAT(draw("Gravel", "Stone Hammer"), ElementsAre(Stack("Sand", 1)));
    EXPECT_THAT(draw("SaplingLog", "Stone Axe"), ElementsAre(Stack("Oak Sapling", 2)));
    EXPECT_THAT(draw("Barley SeedsGrown", "Stone Hoe"), testing::Contains(Stack("Barley Seeds", 1)));
    BlockBase twoWays = *GetData().GetBlockByName("SaplingLog");
    twoWays.altDropItems.push_back({&GetData().Item("Dirt"), 1, 0});
    int firsts = 0;
    // If both alternatives could fall with even odds, fifty firsts in a row would come once in 2
    // to the power of 50 runs.
    for (int i = 0; i < 50; ++i)
        firsts += BlockDrops::Draw(twoWays, nullptr, false)[0].item->itemName == "Oak Sapling";
    EXPECT_EQ(firsts, 50) << "the last of several alternatives is never drawn";

    // Enough draws that the crook's odds of 1 in 18, a thousand worms, stand well apart from the plain odds
    // of 1 in 30, which would give 600.
    constexpr int kDraws = 18'000;
    const auto worms = [&](const char* tool, bool infected) {
        int found = 0;
        for (int i = 0; i < kDraws; ++i)
            found += draw("Oak Leaf", tool, infected)[0].item == &GetData().Item("Silk Worm");
        return found;
    };
    // The count's standard deviation is about 31, so 150 is nearly five of them, and the lower
    // bound of 850 is still far from the 600 of the plain odds.
    EXPECT_NEAR(worms("Wooden Crook", false), 1000, 150);
    EXPECT_EQ(worms("Wooden Crook", true), 0);
    EXPECT_EQ(worms("Stone Axe", false), 0);
}

}  // namespace
}  // namespace brindlecot
