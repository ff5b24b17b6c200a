#include "engine/scene/SceneManager.h"
#include "player/Player.h"
#include "save/WorldFiles.h"
#include "support/MenuTest.h"

namespace brindlecot {
namespace {

class TutorialTest : public MenuTest {
protected:
    void Enter() {
        driver->ReachMenu();
        Tap("menu.tutorial");
        ASSERT_TRUE(
            driver->WaitUntil([this] { return IsShown("tutorial.walk") && !IsShown("loading"); }, 10));
    }

    void WalkTo(float x, bool jumping = false) {
        driver->Down(0, "hud.right");
        for (int stride = 0; stride < 200 && Player::instance->GetPosition().x < x; ++stride) {
            if (jumping && stride % 10 == 0) driver->Hold("hud.jump", 0.05);
            Run(0.05s);
        }
        driver->Up(0);
        Run(1s);
        ASSERT_GE(Player::instance->GetPosition().x, x);
    }

    void Break(Site site) {
        driver->Down(0, site.cell);
        EXPECT_TRUE(driver->WaitUntil([site] { return NameAt(site).empty(); }, 10));
        driver->Up(0);
        Run(0.5s);
    }

    void TapCell(Cell cell) {
        driver->Tap(cell);
        Run(0.5s);
    }
};

TEST_F(TutorialTest, OffersNoSaveForAWorldThatIsNotKept) {
    Enter();
    EXPECT_TRUE(IsShown("hud.pause"));
    EXPECT_FALSE(IsShown("hud.save"));
    StartNewSurvivalWorld();
    EXPECT_TRUE(IsShown("hud.save")) << "a world that is kept offers it";
}

TEST_F(TutorialTest, CanBePlayedThroughByTouchAndLeavesThePlayersWorldsAlone) {
    ASSERT_TRUE(WorldFiles::Save("Home", SavedList::NewWorld(false)));
    Enter();
    WalkTo(1);
    WalkTo(6);
    WalkTo(11, true);
    WalkTo(17.5f);
    EXPECT_FALSE(IsShown("tutorial.craft"));

    for (int x : {19, 20}) {
        for (int y : {4, 3, 2}) Break({{x, y}});
    }
    WalkTo(24);
    EXPECT_TRUE(IsShown("tutorial.craft"));
    EXPECT_EQ(Count("Oak Log"), 6);

    for (const char* id : {"hud.bag", "recipe.oak_planks", "craft"}) Tap(id);
    driver->Drag("output", "toolbar.1");
    for (const char* id : {"inventory.close", "toolbar.1"}) Tap(id);
    WalkTo(32);
    for (Cell step : {Cell{34, 2}, Cell{35, 2}, Cell{35, 3}}) TapCell(step);
    WalkTo(39, true);

    WalkTo(43);
    TapCell({45, 5});
    driver->Drag("window.0", "toolbar.2");
    Tap("inventory.close");
    EXPECT_EQ(Count("Apple"), 3);

    WalkTo(50, true);
    for (const char* id : {"hud.layers", "hud.layer.2"}) Tap(id);
    Break({{52, 5}, kMainLayer + 1});
    WalkTo(60);

    Tap("tutorial.exit");
    Run(0.5s);
    EXPECT_EQ(ActiveScene(), Scenes::kMenu);
    EXPECT_FALSE(WorldFiles::Load("Home")->WasSaved());

    Enter();
    EXPECT_EQ(NameAt(Cell{19, 2}), "Oak Log");
    EXPECT_EQ(Count("Apple"), 0);
}

}  // namespace
}  // namespace brindlecot
