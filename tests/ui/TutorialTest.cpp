/*
 * Plays the tutorial course by touch and checks what its signs say, where they hang and that
 * nothing done there outlasts the visit. Enter opens the course from the menu, and the helpers
 * after it turn a walk, a break or a tap into driver input followed by time for the game to
 * settle. The checks then read signs through the widgets and blocks through NameAt. The long
 * playthrough depends on its order: logs broken early become the planks that are placed further
 * on.
 */
#include "core/text/Languages.h"
#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/WidgetSystem.h"
#include "player/Player.h"
#include "save/WorldFiles.h"
#include "support/MenuTest.h"
#include "world/WorldStart.h"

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

    // Holds the right button for at most 200 strides of 0.05 seconds, so a blocked player fails
    // the check at the end instead of hanging the test. With jumping, the jump button is also held
    // on strides 0, 10, 20 and so on. The position is compared a second after the finger lifts, so
    // what counts is where the player comes to rest.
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
        // An EXPECT lets the helper go on after a timeout, so the finger is lifted either way and
        // does not stay down into the next step.
        EXPECT_TRUE(driver->WaitUntil([site] { return NameAt(site).empty(); }, 10));
        driver->Up(0);
        Run(0.5s);
    }

    void TapCell(Cell cell) {
        driver->Tap(cell);
        Run(0.5s);
    }

    /// Where a cell lies on the screen, in the units that widgets are laid out in.
    static Rect OnScreen(Cell cell) {
        const WidgetSystem& widgets = GetEngine().GetWidgets();
        const auto toUnits = [&widgets](Vec2 point) {
            return widgets.ToUnits(Camera::GetMain()->WorldToScreen(point));
        };
        const Vec2 corner = toUnits(cell.Centre() - Vec2{0.5f, 0.5f});
        const Vec2 opposite = toUnits(cell.Centre() + Vec2{0.5f, 0.5f});
        // Conversion can swap the corners, for instance when y grows upwards in one space and
        // downwards in the other, so the smaller and larger value are picked for each axis.
        return Rect::Between({std::min(corner.x, opposite.x), std::min(corner.y, opposite.y)},
                             {std::max(corner.x, opposite.x), std::max(corner.y, opposite.y)});
    }

    /// The blocks of every layer that the board of a shown sign covers.
    static std::vector<std::string> BlocksBehindSigns() {
        constexpr std::string_view kSigns[] = {"tutorial.walk",   "tutorial.jump",  "tutorial.break",
                                               "tutorial.craft",  "tutorial.build", "tutorial.use",
                                               "tutorial.layers", "tutorial.end"};
        // Covers 16 columns to either side of the player and rows 0 to 16: at x = 17 that is
        // columns 1 to 33. Blocks further off go unreported, so the caller has to move along the
        // course.
        constexpr int kReach = 16;
        const Vec2 player = Player::instance->GetPosition();
        std::vector<std::string> covered;
        for (std::string_view sign : kSigns) {
            const Widget* words = GetEngine().GetWidgets().Find(sign);
            if (!words || !words->IsShown()) continue;
            const Rect board = words->GetParent()->GetRect();
            for (int layer = kFrontLayer; layer <= kBackLayer; ++layer) {
                for (int x = static_cast<int>(player.x) - kReach; x <= player.x + kReach; ++x) {
                    for (int y = 0; y <= kReach; ++y) {
                        const Site site{{x, y}, layer};
                        if (NameAt(site).empty() || !board.Overlaps(OnScreen(site.cell))) continue;
                        covered.push_back(fmt::format("{} over {} at ({}, {})", sign, NameAt(site), x, y));
                    }
                }
            }
        }
        return covered;
    }
};

TEST_F(TutorialTest, OffersNoSaveForAWorldThatIsNotKept) {
    Enter();
    EXPECT_TRUE(IsShown("hud.pause"));
    EXPECT_FALSE(IsShown("hud.save"));
    StartNewSurvivalWorld();
    EXPECT_TRUE(IsShown("hud.save")) << "a world that is kept offers it";
}

// A board in front of a block hides a piece of the course, or of the scenery along it.
TEST_F(TutorialTest, HangsEverySignClearOfTheBlocks) {
    Enter();
    for (float x : {0.0f, 8.0f, 17.0f, 25.0f, 33.0f, 43.0f, 52.0f, 61.0f}) {
        Player::instance->Teleport({x, x > 35 ? 6.0f : 3.0f});
        Run(1s);
        EXPECT_THAT(BlocksBehindSigns(), testing::IsEmpty()) << "with the player at x = " << x;
    }
}

// "Its layer" left the player to try all five; the sign must name the one that the hedge is on.
TEST_F(TutorialTest, TheLayersSignNamesTheHedgesLayerAndTheWayBackAsTheirButtonsDo) {
    for (const Language& language : kLanguages) {
        InstallOnDeviceIn(std::string(language.deviceCode).c_str());
        Enter();
        int hedgeLayer = kFrontLayer;
        // Stops at the first layer with a block in the hedge's cell. The back layer is not looked
        // at: it is the answer left when those before it are empty.
        while (hedgeLayer < kBackLayer && NameAt(Site{TutorialCourse::kHedge, hedgeLayer}).empty())
            ++hedgeLayer;
        Player::instance->Teleport(TutorialCourse::kHedge.Centre());
        Tap("hud.layers");
        Run(1s);
        const std::string words = TextOf("tutorial.layers");
        // The expected words come from the layer buttons themselves, so the check holds in each
        // language without a list of translations. The main layer is the way back.
        for (int layer : {hedgeLayer, kMainLayer}) {
            EXPECT_THAT(words, testing::HasSubstr(TextOf(fmt::format("hud.layer.{}", LayerIndex(layer)))))
                << "in " << language.englishName;
        }
    }
}

TEST_F(TutorialTest, CanBePlayedThroughByTouchAndLeavesThePlayersWorldsAlone) {
    ASSERT_TRUE(WorldFiles::Save("Home", SavedList::NewWorld(false)));
    Enter();
    WalkTo(1);
    WalkTo(6);
    WalkTo(11, true);
    WalkTo(17.5f);
    EXPECT_FALSE(IsShown("tutorial.craft"));

    // Two columns of three blocks, broken from the top down, give the six logs counted after the
    // walk to 24 has led past them.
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
    // The three planks form a step, one block high at x = 34 and two high at x = 35, which the
    // next walk jumps over.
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
    // "Home" was written from a new list before the visit, so this flag would show if the tutorial
    // had saved over it.
    EXPECT_FALSE(WorldFiles::Load("Home")->WasSaved());

    Enter();
    // A second visit finds the broken log standing again and the apples gone, so neither the
    // course nor the bag carries over.
    EXPECT_EQ(NameAt(Cell{19, 2}), "Oak Log");
    EXPECT_EQ(Count("Apple"), 0);
}

}  // namespace
}  // namespace brindlecot
