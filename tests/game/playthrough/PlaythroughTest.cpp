/*
 * Starts a new survival world through the menus and works through the chapters in order, one plan
 * for each. A plan says what to build where, and leaves the gathering and crafting to Homestead
 * and the touches to Hands. The plans build on one another: floor, bench, furnace, chests and
 * generator must stand before later steps rely on them. After each plan all objectives of its
 * chapter must be done; then the reward is claimed and the world is left and loaded again, so
 * progress has to survive saving too.
 */
#include <cstdlib>

#include "environment/creatures/MobManager.h"
#include "game/playthrough/Homestead.h"
#include "player/Player.h"
#include "player/body/PlayerVitals.h"
#include "support/GameTest.h"
#include "ui/progress/ProgressManager.h"

namespace brindlecot {

namespace {

using namespace Plot;

constexpr int kWestEnd = -5;
constexpr int kEastEnd = 24;

/// Plays a new survival world to its end, by touch alone. BRINDLECOT_SEED chooses another run of luck.
class PlaythroughTest : public GameTest {
protected:
    void OneSmallTree() {
        // Goes down the column above the starting block. Cells with nothing in them cost no touch,
        // as Break returns at once.
        for (int y = 7; y >= 2; --y) {
            hands.Break({{0, y}});
            hands.Pause(0.5);
        }
        hands.Jump();
        home.Get("Oak Planks", 12);
        for (int x : {1, 2, -1}) home.Build("Oak Planks", {{x, 1}});
        home.Build("Workbench", {{2, 2}});
        hands.WalkTo(1);
    }

    void GreenFingers() {
        // Homestead opens only the bench at kBench, so this one is picked up and placed there
        // below. Until then just the recipes that need no bench can be made.
        hands.Break({{2, 2}});
        home.Pave(2, kCrownReach, kMainLayer);
        home.Pave(-1, -kCrownReach, kMainLayer);
        // The dirt under the tree comes before the planks on that layer. Pave skips cells that are
        // taken, so the bed stays open for saplings.
        home.Build("Dirt", kTree.Below());
        home.Pave(-kCrownReach, kCrownReach, kTree.layer);
        home.Get("Wooden Crook");
        home.BreakLeavesInReach(kMainLayer);
        for (int x : {1 - kCrownReach, kCrownReach - 1}) hands.WalkTo(x);
        home.Get("Silk Thread", 8);
        for (int layer : {kMainLayer, kTree.layer}) home.Pave(kCrownReach, kBarrel.cell.x + 2, layer);
        home.Build("Workbench", kBench);
        home.Build("Barrel", kBarrel);
        // Produce makes more even if dirt is carried already, where Get would return without doing
        // anything.
        RepeatUntilMet("Barrel Dirt", [this] { home.Produce("Dirt"); });
    }

    void SticksAndStones() {
        for (int x : {-3, 3, 9}) home.Build("Torch", {{x, 2}});
        home.Pave(-kCrownReach, kWestEnd, kMainLayer);
        home.Get("Oak Planks", kEastEnd - kBarrel.cell.x);
        home.Pave(kCrownReach, kEastEnd, kMainLayer);
        // The two torches further east are set only after the hunt, which depends on a mob turning
        // up.
        RepeatUntilMet("Killed Skeleton", [this] { Hunt(); });
        for (int x : {15, 21}) home.Build("Torch", {{x, 2}});
        home.Build("Hand Sieve", kSieve);
        home.Get("Pebble", 16);
        home.Get("Stone Axe");
        home.Build("Stone Furnace", kFurnace);
        home.Get("Charcoal");
        home.Build("Bed", Far(-2, 1));
        // From here on Withdraw and MakeRoom have chests to work with.
        for (Site chest : kChests) home.Build("Oak Chest", chest);
    }

    void FireAndWater() {
        home.Pave(kCrownReach, kEastEnd - 1, kTree.layer);
        home.Get("Rock Flour", 3);
        home.Get("Clay", 3);
        home.Get("Clay Bucket");
        home.Build("Torch", kCrucible.Below());
        // Row 2 ends up as planks at 11, water at 12, stone at 13, lava at 14 and planks at 15.
        // The solid blocks come first to hold the liquids and keep them apart. Pouring the lava
        // last is what makes HasEndlessStone true.
        home.Build("Oak Planks", Near(11, 2));
        home.Build("Oak Planks", Near(11, 3));
        home.Build("Crucible", kCrucible);
        home.Build("Oak Planks", Near(15, 2));
        home.Build("Stone", kEndlessStone);
        home.Use("Clay Water Bucket", Near(12, 2));
        home.Use("Clay Lava Bucket", Near(14, 2));
        home.Produce("Stone", 8);
    }

    void TheIronAge() {
        home.Get("Iron Ingot", 8);
        home.Get("Iron Hammer");
        home.Get("Iron Bucket");
    }

    void KitchenGarden() {
        const std::pair<int, std::string> beds[] = {
            {7, "Barley"}, {8, "Barley"}, {9, "Barley"}, {10, "Carrot"}};
        for (const auto& [x, crop] : beds) {
            home.Build("Dirt", Far(x, 1));
            home.Get("Wooden Hoe");
            hands.Select("Wooden Hoe");
            // Holding the hoe on the dirt changes the block's name, and that ends Break.
            hands.Break(Far(x, 1));
            home.Build(crop + " Seeds", Far(x, 2));
        }
        // A second loop, so that all the beds are planted before the first wait and grow at the
        // same time.
        for (const auto& [x, crop] : beds) {
            hands.WalkTo(x);
            hands.WaitFor(crop, [site = Far(x, 2)] { return NameAt(site).ends_with("Grown"); });
            hands.Break(Far(x, 2));
        }
        home.Get("Barley Bread", 2);
        // Apples can be eaten only while CanEat allows it, so the player jumps until then.
        RepeatUntilMet("Eat an Apple", [this] {
            while (!Player::instance->GetVitals().CanEat()) hands.Jump();
            home.Get("Apple");
            hands.Consume("Apple");
        });
    }

    void BrightSparks() {
        home.Produce("Bronze Ingot", 2);
        RepeatUntilMet("Pickup Spark Salt", [this] { home.Produce("Spark Salt", 2); });
        home.Build("Basic Crusher", kCrusher);
        home.Build("Hand Crank", kCrusher.Above());
        home.Get("Stone", 4);
        // Feeds the crusher directly, because Process would look for the battery, which is built
        // further down. Tapping the crank closes the window, so it is opened again before
        // emptying.
        home.Feed(kCrusher, "Stone");
        RepeatUntilMet("Output Gravel", [this] { hands.Tap(kCrusher.Above()); });
        hands.OpenWindow(kCrusher);
        home.EmptyOut(kCrusher);

        home.Build("Basic Fuel Generator", kGenerator);
        // The cables fill 17 to 19, between the crusher at 16 and the generator at 20. The battery
        // above the generator is what StokeGenerator reads, so it has to stand before the crusher
        // is used through Produce.
        for (int x = 17; x <= 19; ++x) home.Build("Basic Cable", Near(x, 2));
        home.Build("Basic Battery", kGenerator.Above());
        RepeatUntilMet("Output Iron Ochre", [this] { home.Produce("Iron Ochre", 4); });
    }

    void HandsFree() {
        home.Get("Iron Ingot", 14);
        home.Get("Wrench");
        home.Build("Basic Block Breaker", kEndlessStone.Above());
        // The breaker stands right above the endless stone, so it has to face down to reach it.
        home.Turn(kEndlessStone.Above(), FacingDirect::DOWN);
        home.Build("Basic Extracting Pipe", Near(14, 3));
        home.Turn(Near(14, 3), FacingDirect::RIGHT);
        for (Site site : {Near(15, 3), Near(15, 4), Near(16, 4)}) home.Build("Basic Item Pipe", site);
        home.Build("Hopper", Near(21, 2));
        home.Build("Basic Auto-Sieve", Near(18, 3));
        home.Build("Basic Block Placer", Near(22, 2));
        home.Build("Basic Vacuum Collector", Near(19, 3));
    }

    void GoWithTheFlow() {
        constexpr Site kWasher = Far(18, 4);
        // The planks at 17 and 21 keep the water poured at 19 between them. The pump above it
        // faces up to the pipes, which run along row 4 from beside the washer at 18 to the tank at
        // 22.
        DigTrough(17, 21);
        home.Use("Iron Water Bucket", Far(19, 2));
        home.Build("Pump", Far(19, 3));
        home.Turn(Far(19, 3), FacingDirect::UP);
        for (int x = 19; x <= 21; ++x) home.Build("Liquid Pipe", Far(x, 4));
        home.Build("Tank", Far(22, 4));
        home.Build("Ore Washer", kWasher);
        RepeatUntilMet("Output Ironsand", [&] {
            home.Get("Sand", 4);
            home.Feed(kWasher, "Sand");
            // The window stays open through the wait, as EmptyOut needs it. Meanwhile the player
            // neither eats nor fights.
            hands.Pause(30);
            home.EmptyOut(kWasher);
        });
        home.Get("Tidesteel Ingot", 2);
        home.Build("Basic Electric Crucible", Near(18, 4));
        home.Build("Extracting Liquid Pipe", Near(18, 5));
        home.Build("Basic Thermal Generator", Near(17, 5));
    }

    void MasterOfMachines() {
        constexpr Site kCrafter = Near(17, 3);
        home.Build("Basic Auto-Crafter", kCrafter);
        home.StokeGenerator();
        // Both items are fetched before the window opens, since Feed leaves it open for the
        // blueprint, and getting anything else would close it. The wire comes first, as making it
        // may use up ingots.
        home.Get("Copper Wire");
        home.Get("Copper Ingot", 2);
        home.Feed(kCrafter, "Copper Ingot");
        hands.PutInto("Copper Wire", "window.blueprint");
        home.AwaitOutput(kCrafter, "Copper Wire", 12);
        home.EmptyOut(kCrafter);

        DigTrough(12, 15);
        for (int lump = 0; lump < 2; ++lump) {
            home.Use("Iron Lava Bucket", Far(13, 2));
            // The water is poured once and serves both rounds, while each lump uses up its own
            // lava.
            if (lump == 0) home.Use("Iron Water Bucket", Far(14, 2));
            hands.WaitFor("Blackglass", [] { return NameAt(Far(13, 2)) == "Blackglass"; }, 10);
            hands.WalkTo(13);
            hands.Break(Far(13, 2));
        }
        home.Build("Ultimate Auto-Sieve", Near(22, 3));
        home.Build("Brindle Star", Near(18, 6));
    }

    void Hunt() {
        // WalkTo closes the screen only if it has to walk, and with a screen open the player would
        // not fight while waiting.
        hands.CloseScreen();
        hands.WalkTo(kBench.cell.x);
        hands.WaitFor("a skeleton", [] { return !MobManager::instance->GetMobs().empty(); });
        // Stops 3 cells west of the mob, inside the alarm range of 4, so that the fight starts.
        // The result is kept from 0 to 18: a mob at 20.6 gives 17, one at 23.5 gives 18. The list
        // cannot be empty here, as WaitFor has just checked it.
        hands.WalkTo(std::clamp(
            static_cast<int>(MobManager::instance->GetMobs().front()->GetPosition().x) - 3, 0, kEastEnd - 6));
        hands.Pause(3);
    }

    void DigTrough(int left, int right) {
        home.Pave(left, right, Far(0, 0).layer);
        for (int x : {left, right}) home.Build("Oak Planks", Far(x, 2));
    }

    static bool IsMet(std::string_view objective) {
        // A misspelt objective throws at once and does not use up 500 attempts first.
        if (const bool* met = ActiveSave().progressTracker.SavedObjectives.Find(objective)) return *met;
        throw std::logic_error(fmt::format("\"{}\" is no objective", objective));
    }

    static void RepeatUntilMet(std::string_view objective, const std::function<void()>& action) {
        // Checks before acting, so an objective that was met along the way costs nothing.
        for (int attempt = 0; !IsMet(objective); ++attempt) {
            if (attempt > 500) throw std::runtime_error(fmt::format("\"{}\" cannot be met", objective));
            action();
        }
    }

    void ClaimAndReload(std::size_t chapter) {
        hands.CloseScreen();
        for (const std::string& id : {std::string("hud.guide"), fmt::format("guide.chapter.{}", chapter)})
            hands.Press(id);
        for (const char* id :
             {"guide.claim", "guide.collect", "inventory.close", "hud.pause", "pause.main_menu"})
            hands.Press(id);
        // Opens the same world again from the menu. Hands and Homestead live on in the test, so
        // what they remember carries over.
        driver->Play(kWorldName);
        Run(0.5s);
    }

    // Set BRINDLECOT_SHOTS to a folder to see how the base grows.
    void TearDown() override { Shoot("end"); }
    void Shoot(std::string_view name) { ShootIfAsked(fmt::format("playthrough_{}", name)); }

    // Must be declared before home, which is built from a reference to it.
    Hands hands{*this};
    Homestead home{hands};
};

TEST_F(PlaythroughTest, CompletesEveryChapterByTouch) {
    // The seed has to be set before the restart. Text that is not a number makes stoull throw.
    if (const char* seed = std::getenv("BRINDLECOT_SEED")) config.seed = std::stoull(seed);
    Restart();
    driver->ReachMenu();
    for (const char* id : {"menu.play", "worlds.new"}) hands.Press(id);
    driver->Type(kWorldName);
    for (const char* id : {"create.survival", "create.confirm"}) hands.Press(id);
    ASSERT_TRUE(driver->WaitUntil(
        [this] { return driver->IsShown("hud.guide") && !driver->IsShown("loading"); }, 10));

    const std::function<void()> plans[] = {[this] { OneSmallTree(); },    [this] { GreenFingers(); },
                                           [this] { SticksAndStones(); }, [this] { FireAndWater(); },
                                           [this] { TheIronAge(); },      [this] { KitchenGarden(); },
                                           [this] { BrightSparks(); },    [this] { HandsFree(); },
                                           [this] { GoWithTheFlow(); },   [this] { MasterOfMachines(); }};
    // The plans are matched to the chapters by position, so a difference in number would run past
    // the end of the array.
    ASSERT_EQ(std::size(plans), GetData().GetChapters().size());
    for (std::size_t number = 0; const Chapter& chapter : GetData().GetChapters()) {
        plans[number]();
        hands.Pause(1);
        for (const ProgressItem& objective : chapter.progressItems)
            ASSERT_TRUE(ProgressManager::instance->IsDone(objective)) << objective.eventName;
        fmt::print("{:>20}: {:3.0f} min\n", chapter.chapterTitle,
                   GameManager::instance->GetTimePlayed() / 60);
        Shoot(fmt::to_string(number + 1));
        // The number goes up only here, after its last use: the first chapter runs plan 0, is shot
        // as 1 and is claimed as 0.
        ClaimAndReload(number++);
    }
}

}  // namespace

}  // namespace brindlecot
