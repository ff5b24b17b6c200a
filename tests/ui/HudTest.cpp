/*
 * Checks the controls and displays that lie over the game world, among them the pause menu, the
 * layer selector, the creative tooltip, the clock and the fade of a sleep. The tests act through a
 * driver that taps, holds and drags widgets by id or cells of the world, then compare widgets,
 * stored settings or the world itself. Changes show only once frames have run, so waits stand
 * between acting and looking. The last test plays a new world through from the first tree to a
 * death, a respawn and a reload.
 */
#include "core/StoredSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/WidgetSystem.h"
#include "environment/VFXManager.h"
#include "environment/WeatherManager.h"
#include "player/TouchFixture.h"
#include "save/WorldFiles.h"
#include "save/records/SavedList.h"
#include "support/ScreenCheck.h"
#include "ui/adverts/AdCarousel.h"
#include "ui/hud/FPSDisplay.h"

namespace brindlecot {
namespace {

using HudTest = TouchFixture;

TEST_F(HudTest, ThePauseMenuStopsTheGameAndTakesThePlaceOfTheControls) {
    driver->Tap("hud.pause");
    const double time = GetEngine().GetClock().GetTime();
    Run(1s);
    // Compared for equality: frames do run during the pause, but the game's clock may not move at
    // all.
    EXPECT_EQ(GetEngine().GetClock().GetTime(), time);
    EXPECT_FALSE(driver->IsShown("hud.jump") || driver->IsShown("toolbar"));
    driver->Tap("pause.resume");
    Run(1s);
    EXPECT_GT(GetEngine().GetClock().GetTime(), time);
    EXPECT_TRUE(driver->IsShown("hud.jump") && driver->IsShown("toolbar"));
}

TEST_F(HudTest, TheHeartsAndHungerGoWithTheControls) {
    // True only if both are shown. The check for a hidden pair is written out below, because the
    // opposite of this would pass with one of them still visible.
    const auto shown = [this] {
        return driver->IsShown("vitals.health") && driver->IsShown("vitals.hunger");
    };
    EXPECT_TRUE(shown());
    for (const auto& [open, close] :
         {std::pair{"hud.bag", "inventory.close"}, {"hud.pause", "pause.resume"}}) {
        driver->Tap(open);
        EXPECT_FALSE(driver->IsShown("vitals.health") || driver->IsShown("vitals.hunger")) << open;
        driver->Tap(close);
        EXPECT_TRUE(shown()) << close;
    }
}

TEST_F(HudTest, TheGiftsDriftInAndOutOfTheirStripWithoutHangingAtItsEnds) {
    const Widget* strip = nullptr;
    // Picks the carousel out of the children by its type. The widget tree keeps owning it; this is
    // only a pointer to look through.
    for (const auto& child : GetEngine().GetWidgets().Find("hud.adverts")->GetChildren())
        strip = dynamic_cast<const AdCarousel*>(child.get()) ? child.get() : strip;
    ASSERT_NE(strip, nullptr);
    int crossing = 0;
    int fading = 0;
    // Looks at every seventh frame, 43 times in all, enough for entries to be met at the ends and
    // on their way.
    for (int frame = 0; frame < 300; frame += 7) {
        driver->RunFrames(7);
        const Rect bounds = strip->GetRect();
        for (const auto& entry : strip->GetChildren()) {
            Rect rect = entry->GetRect();
            // The amount may stick out beyond its entry, so the two are measured together.
            for (const auto& amount : entry->GetChildren()) rect = rect.Union(amount->GetRect());
            const bool whole = rect.x >= bounds.x && rect.Max().x <= bounds.Max().x;
            const float alpha = entry->GetAlpha();
            crossing += whole ? 0 : 1;
            fading += whole && alpha > 0 && alpha < 1 ? 1 : 0;
            // An entry cut by an end of the strip must be fully transparent, so it has to fade out
            // before it gets there and in only after it is whole.
            if (!whole) {
                EXPECT_EQ(alpha, 0) << "cut at " << rect.x - bounds.x << " of " << bounds.w;
            }
        }
    }
    // Without an entry at an end and one in mid-fade among the samples, the check in the loop
    // would have tested nothing.
    EXPECT_GT(crossing, 0);
    EXPECT_GT(fading, 0);
}

TEST_F(HudTest, TheUnlockedSelectorChoosesTheLayerOnWhichBlocksArePlaced) {
    // A reference, so it follows the count as it grows and need not be asked for again.
    const int& uses = CountTracked("Use of the Layering System");
    EXPECT_FALSE(driver->IsShown("hud.layers"));
    UIManager::instance->EnableLayerUI();
    driver->Tap("hud.layers");
    driver->Tap("hud.layer.1");
    EXPECT_EQ(uses, 0) << "the layer already chosen";
    driver->Tap("hud.layer.2");
    driver->Tap("hud.layer.2");
    // Two taps on the same layer count as one use, since only the first changes the choice.
    EXPECT_EQ(uses, 1);
    Hold("Dirt");
    driver->Tap(kNear.Below());
    // The selector counts from the front, so choice 2 is two layers behind the first.
    EXPECT_EQ(NameAt(Site{kNear.Below(), kFrontLayer + 2}), "Dirt");
    EXPECT_EQ(VFXManager::instance->GetCurrentLayer(), 2);
}

TEST_F(HudTest, ItFitsEveryShapeOfScreen) {
    for (int width : {960, 1280, 1680}) {
        // Set before the world starts, so that the screen is built at this width.
        config.width = width;
        StartFlatWorld();
        UIManager::instance->EnableLayerUI();
        // The held tool and the opened selector put more on the screen that has to find room.
        Hold("Stone Pickaxe");
        driver->Tap("hud.layers");
        Run(0.3s);
        EXPECT_THAT(FindScreenFaults(), testing::IsEmpty()) << width;
    }
}

TEST_F(HudTest, TheCreativeTooltipGoesWithTheWorkbench) {
    EXPECT_FALSE(driver->IsShown("hud.creative_tooltip"));
    StartNewCreativeWorld();
    Run(2s);
    EXPECT_TRUE(driver->IsShown("hud.creative_tooltip"));
    // The cell of the workbench in a new creative world; breaking it is what puts the tooltip
    // away.
    Mine({2, 2});
    EXPECT_FALSE(driver->IsShown("hud.creative_tooltip"));
    EXPECT_EQ(StoredSettings::kHasRemovedToolTip.Get(), StoredSettings::kToolTipRemoved);

    SaveAndReload();
    Run(2s);
    EXPECT_FALSE(driver->IsShown("hud.creative_tooltip")) << "in the world whose workbench is gone";
    // The removal belongs to one world: it outlasts a reload there, but a new world shows the
    // tooltip again.
    StartNewCreativeWorld();
    Run(2s);
    EXPECT_TRUE(driver->IsShown("hud.creative_tooltip")) << "in a new world";
}

// With a world from the first versions about, every creative world shares the tooltip, and only a creative
// world may put it away.
TEST_F(HudTest, AnotherModeOfWorldLeavesTheCreativeTooltipAlone) {
    ASSERT_TRUE(WorldFiles::Save(std::string(WorldFiles::kLegacyCreativeWorld), SavedList::NewWorld(true)));
    StartNewCreativeWorld();
    Run(2s);
    ASSERT_TRUE(driver->IsShown("hud.creative_tooltip"));
    StartNewSurvivalWorld();
    Run(2s);
    // The survival world has run for two seconds, and it must not have been taken for one whose
    // workbench is gone.
    EXPECT_NE(StoredSettings::kHasRemovedToolTip.Get(), StoredSettings::kToolTipRemoved);
    StartNewCreativeWorld();
    Run(2s);
    EXPECT_TRUE(driver->IsShown("hud.creative_tooltip"));
}

TEST_F(HudTest, TheCreativeTooltipHangsOverTheWorkbenchAsTheViewMoves) {
    StartNewCreativeWorld();
    Run(2s);
    constexpr Cell kWorkbench{2, 2};
    const Vec2 workbench = driver->Locate(kWorkbench);
    const Vec2 offset = driver->Locate("hud.creative_tooltip") - workbench;
    // Screen coordinates grow downwards, so a negative offset lies above.
    EXPECT_LT(offset.y, 0) << "above the workbench";

    driver->Hold("hud.right", 1);
    Run(1s);
    // If the view had stood still, the offsets would agree whether or not the tooltip follows the
    // workbench.
    ASSERT_GT(workbench.x - driver->Locate(kWorkbench).x, 20) << "the view has moved";
    const Vec2 offsetNow = driver->Locate("hud.creative_tooltip") - driver->Locate(kWorkbench);
    EXPECT_NEAR(offsetNow.x, offset.x, 0.5f);
    EXPECT_NEAR(offsetNow.y, offset.y, 0.5f);
}

// The note hangs in the world, and the bag's screen leaves gaps onto the world.
TEST_F(HudTest, TheCreativeTooltipGoesWhileTheBagIsOpen) {
    StartNewCreativeWorld();
    Run(2s);
    // The parent is looked at because it is the one that is faded, with the tooltip inside it.
    const Widget& note = *GetEngine().GetWidgets().Find("hud.creative_tooltip")->GetParent();
    EXPECT_EQ(note.GetAlpha(), 1);
    driver->Tap("hud.bag");
    Run(0.1s);
    EXPECT_EQ(note.GetAlpha(), 0);
    driver->Tap("inventory.close");
    Run(0.1s);
    EXPECT_EQ(note.GetAlpha(), 1);
}

TEST_F(HudTest, TheClockFollowsTheHourWhenItIsSet) {
    // 13 tests the change to afternoon hours, and 0 the midnight that must read 12 and not 0.
    for (const auto& [hour, shown] : {std::pair{13, "1 : 00 PM"}, {7, "7 : 00 AM"}, {0, "12 : 00 AM"}}) {
        WeatherManager::instance->SetTime(hour);
        // Long enough for the display to follow, short enough for the minutes still to read 00.
        Run(0.05s);
        EXPECT_EQ(TextOf("hud.clock"), shown);
    }
}

// The bed used last wakes the player, at the end of the fade that the first one began.
TEST_F(HudTest, ASecondSleepDuringTheFadeChangesTheBedButNotTheFade) {
    std::vector<int> woken;
    GetWorld().links.sleep->SetPlayerSleeping([&woken] { woken.push_back(1); });
    Run(1s);
    GetWorld().links.sleep->SetPlayerSleeping([&woken] { woken.push_back(2); });
    // 2.1 seconds after the first call but only 1.1 after the second, so a fade begun anew would
    // not have finished yet. Only the second callback may have run.
    Run(1.1s);
    EXPECT_THAT(woken, testing::ElementsAre(2));
}

// Frames of another length than the driver's, so that the figure can only come from the frames themselves.
TEST_F(HudTest, TheFrameTimeSettlesAtTheLengthOfTheFrames) {
    GetEngine().GetScenes().GetActiveScene()->CreateWith<FPSDisplay>("FrameTime");
    // A thirtieth of a second is 33.3 ms. A hundred such frames give the figure time to settle.
    for (int frame = 0; frame < 100; ++frame) GetEngine().RunFrame(1.0 / 30);
    EXPECT_EQ(TextOf("fps"), "33.3 ms (30 fps)");
}

TEST_F(HudTest, ANewPlayerFellsTheTreeCraftsBuildsDiesAndComesBack) {
    StartNewSurvivalWorld();
    Run(2s);
    // Works down the trunk's column from y 7 to y 2; three of what it mines are logs.
    for (int y = 7; y >= 2; --y) {
        Mine({0, y});
        Run(1s);
    }
    // Gives the last drops time to fall and be picked up before they are counted.
    Run(3s);
    ASSERT_EQ(Count("Oak Log"), 3);

    for (const char* id : {"hud.bag", "recipe.oak_planks", "craft"}) {
        driver->Tap(id);
        Run(0.2s);
    }
    // The crafted planks lie in the output until they are moved; from the toolbar they can be
    // chosen and placed.
    driver->Drag("output", "toolbar.8");
    driver->Tap("inventory.close");
    driver->Tap("toolbar.8");
    driver->Tap(Cell{-1, 1});
    ASSERT_EQ(NameAt(Cell{-1, 1}), "Oak Planks");

    driver->Hold("hud.right", 1);
    // The wait has a limit, so a player who stays alive fails the test instead of holding it up.
    ASSERT_TRUE(driver->WaitUntil([] { return Body().IsDead(); }, 30));
    Run(2s);
    driver->Tap("death.respawn");
    Run(3s);
    // Taken after the respawn has settled, to compare with the place after the reload.
    const Vec2 respawned = Position();
    SaveAndReload();
    Run(1s);
    EXPECT_FALSE(Body().IsDead());
    EXPECT_LT(Distance(Position(), respawned), 0.1f);
    EXPECT_EQ(NameAt(Cell{-1, 1}), "Oak Planks");
}

}  // namespace
}  // namespace brindlecot
