/*
 * Builds small block layouts in a LightController and reads back the light level of cells, the
 * area it covers and the shading of sprites. Levels runs a frame before it reads, so a test may
 * stack several changes and then look once. The fixture uses five levels over a base of 0, so a
 * strength times 5 gives the level: 0.8 is 4. Light then drops by one per cell as it spreads
 * sideways. The last test uses CLightController instead, which lights by column.
 */
#include "core/StoredSettings.h"
#include "engine/graphics/SpriteRenderer.h"
#include "environment/CLightController.h"
#include "environment/LightController.h"
#include "support/EngineTest.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// Five levels above a base of none, at midnight.
class LightControllerTest : public EngineTest {
protected:
    void AddOpaque(Cell cell, int layer = kMainLayer) { light.AddBlock({cell, layer}, 0, false); }

    void AddTorch(Cell cell, int layer, float strength) {
        light.AddBlock({cell, layer}, 1, false);
        light.AddLightSource({cell, layer}, strength, 1, false);
    }

    void SetSky(float strength) {
        light.UpdateRawLightLevel(strength);
        light.CallUpdate();
    }

    // A cell without a level reads as -1, which no expected list contains, so reading outside the
    // area fails the test.
    std::vector<int> Levels(Cell from, Cell step, int count) {
        RunFrames(1);
        std::vector<int> levels;
        for (; count > 0; --count, from = from + step)
            levels.push_back(light.GetLightLevel(from).value_or(-1));
        return levels;
    }

    int Level(Cell cell) { return Levels(cell, {}, 1)[0]; }

    void AddFloor(int y) {
        for (int x = -10; x <= 10; ++x) AddOpaque({x, y});
    }

    LightController& light = CreateObject().AddComponent<LightController>(LightController::Tuning{5, 0});
};

TEST_F(LightControllerTest, TheAreaKeepsItsMarginsAndShrinksOneStepAtATime) {
    AddOpaque({0, 0});
    EXPECT_THAT(light.GetBounds(), FieldsAre(-1, 1, -25, 1));
    AddOpaque({1, 0});
    AddOpaque({3, 0});
    AddOpaque({3, 0}, kBackLayer);
    // Passing true keeps this block out of the area: with it counted, the right edge would lie
    // beyond 40.
    light.AddBlock({{40, 40}}, 0.5f, true);
    light.RemoveBlock({{3, 0}});
    // Removing the same block twice must change nothing more; the block on the back layer still
    // holds the right edge at 3 + 1 = 4.
    light.RemoveBlock({{3, 0}});
    EXPECT_THAT(light.GetBounds(), FieldsAre(-1, 4, -25, 2));

    light.RemoveBlock({{3, 0}, kBackLayer});
    light.RemoveBlock({{1, 0}});
    // The block at x = 0 is the last one left, yet the edge moves from 4 to 3 and not at once to
    // 1.
    EXPECT_THAT(light.GetBounds(), FieldsAre(-1, 3, -25, 2));

    AddOpaque({0, -30});
    AddTorch({0, 5}, kMainLayer, 1);
    light.RemoveBlock({{0, 5}});
    EXPECT_THAT(light.GetBounds(), FieldsAre(-1, 3, -55, 6));
}

TEST_F(LightControllerTest, SunlightFallsWithoutLossAndFadesSideways) {
    AddFloor(0);
    light.SetTransparency({{0, 0}}, 0.5f);
    SetSky(1);
    // The half-transparent cell shows the full 5 and passes on 5 * 0.5 = 2.5, cut to 2, which then
    // falls undiminished.
    EXPECT_THAT(Levels({0, 2}, {0, -1}, 6), ElementsAre(5, 5, 5, 2, 2, 2));
    EXPECT_THAT(Levels({3, 1}, {0, -1}, 3), ElementsAre(5, 5, 0));
    // x = -11 lies beyond the floor's edge and has full sun; each step in under the floor costs
    // one level.
    EXPECT_THAT(Levels({-11, -1}, {1, 0}, 6), ElementsAre(5, 4, 3, 2, 1, 0));
    EXPECT_TRUE(light.BlocksLight({{3, 0}}));
    EXPECT_FALSE(light.BlocksLight({{0, 0}}));
    EXPECT_TRUE(light.IsCovered({0, -40}));
    EXPECT_FALSE(light.IsCovered({0, 1}));
}

TEST_F(LightControllerTest, ShelterFromTheRainIsKnownWithTheLightingSwitchedOffAndUnderGlass) {
    // The first frame reads the stored switch, so it has to pass before SwitchLighting sets
    // another value.
    RunFrames(1);
    light.SwitchLighting(false);
    AddFloor(0);
    RunFrames(1);
    EXPECT_TRUE(light.IsCovered({0, -5}));
    EXPECT_FALSE(light.IsCovered({0, 1}));
    light.RemoveBlock({{0, 0}});
    RunFrames(1);
    EXPECT_FALSE(light.IsCovered({0, -5}));
    light.AddBlock({{0, 0}}, 1, false);
    RunFrames(1);
    EXPECT_TRUE(light.IsCovered({0, -5}));
}

TEST_F(LightControllerTest, ATorchOnAnotherLayerShinesThroughTheMainCellWhateverComesAndGoesThere) {
    AddFloor(0);
    AddTorch({0, 1}, kBackLayer, 0.8f);
    EXPECT_THAT(Levels({-3, 1}, {1, 0}, 7), ElementsAre(1, 2, 3, 4, 3, 2, 1));
    // The torch is on the back layer, so an opaque main block in its cell does not stop its light.
    AddOpaque({0, 1});
    EXPECT_EQ(Level({1, 1}), 3);
    light.RemoveBlock({{0, 1}});
    EXPECT_EQ(Level({1, 1}), 3);

    AddOpaque({0, 1});
    light.RemoveBlock({{0, 1}, kBackLayer});
    EXPECT_EQ(Level({0, 1}), 0);
    EXPECT_TRUE(light.BlocksLight({{0, 1}}));
}

TEST_F(LightControllerTest, ASourceShinesAtItsOwnLevelOnceTheSunThatRaisedItHasGone) {
    AddFloor(0);
    AddTorch({0, 1}, kMainLayer, 0.6f);
    SetSky(1);
    EXPECT_EQ(Level({0, 1}), 5);
    SetSky(0);
    EXPECT_EQ(Level({0, 1}), 3) << "the night keeps the noon's light";
    EXPECT_THAT(Levels({1, 1}, {1, 0}, 3), ElementsAre(2, 1, 0));
    // Put on the torch's own layer, the opaque block takes its place and the source goes with it.
    AddOpaque({0, 1});
    EXPECT_EQ(Level({0, 1}), 0);
}

TEST_F(LightControllerTest, TilesAndBodiesShowTheLightOfTheirCellsUnlessLightingIsOff) {
    AddFloor(0);
    AddTorch({0, 1}, kMainLayer, 1);
    SetSky(0.1f);
    const auto addSprite = [&](Vec2 position) {
        return &CreateObject("Body", position).AddComponent<SpriteRenderer>();
    };
    SpriteRenderer* tile = addSprite({1, 1});
    SpriteRenderer* player = addSprite({-0.6f, 2.5f});
    SpriteRenderer* near = addSprite({2.9f, 1});
    SpriteRenderer* outside = addSprite({50, 1});
    tile->ShadeAsTile();
    light.SetPlayerBody(player->GetObject(), {player});
    for (SpriteRenderer* creature : {near, outside}) light.AddBodyToBeLit(creature->GetObject(), {creature});
    RunFrames(1);
    EXPECT_EQ(tile->GetTint(), LightTint(0.8f));
    EXPECT_EQ(player->GetSelfIllum(), 1);
    // The sprite at 2.9 counts as in cell 2, two steps from the torch: 3 of 5 levels is 0.6.
    // Beyond the area, a sprite takes the sky's own 0.1.
    EXPECT_EQ(near->GetSelfIllum(), 0.6f);
    EXPECT_EQ(outside->GetSelfIllum(), 0.1f);

    light.SwitchLighting(false);
    RunFrames(1);
    EXPECT_EQ(tile->GetTint(), kWhite);
    EXPECT_EQ(outside->GetSelfIllum(), 1);
}

TEST_F(LightControllerTest, TheStoredSwitchIsReadAtTheFirstFrame) {
    StoredSettings::kLightingOn.SetOn(false);
    RunFrames(1);
    EXPECT_FALSE(light.IsLightingOn());
}

TEST_F(LightControllerTest, BlocksFarApartStillLeaveTheMiddleLit) {
    for (const Cell cell : {Cell{0, 0}, Cell{-900000, 900000}, Cell{900000, -900000}}) AddOpaque(cell);
    SetSky(1);
    EXPECT_EQ(Level({0, 0}), 5);
}

TEST_F(LightControllerTest, TheGridOfAWideWorldFollowsThePlayerOnceOutOfItsMiddle) {
    for (const int x : {-3000, 3000}) AddOpaque({x, 0});
    SceneObject& player = CreateObject("Player", {0.5f, 1});
    light.SetPlayerBody(player, {});
    RunFrames(1);
    const CellBounds first = light.GetGrid().GetBounds();
    // If the grid spanned the whole world, the moves below would prove nothing: it has to be
    // narrower than the 6000 cells between the blocks.
    ASSERT_LT(first.right - first.left, 6000);

    player.SetPosition({500, 1});
    RunFrames(1);
    EXPECT_EQ(light.GetGrid().GetBounds(), first);
    player.SetPosition({2500, 1});
    RunFrames(1);
    EXPECT_TRUE(light.GetLightLevel({2500, 1}).has_value());
}

TEST_F(LightControllerTest, TheColumnLightingLightsTheHighestBlockOfAColumn) {
    auto& columns = CreateObject().AddComponent<CLightController>();
    auto& top = CreateObject("Top", {2, 3}).AddComponent<SpriteRenderer>();
    auto& under = CreateObject("Under", {2, 2}).AddComponent<SpriteRenderer>();
    columns.AddBlock(top);
    columns.AddBlock(under);
    EXPECT_EQ(top.GetSelfIllum(), 1);
    EXPECT_EQ(under.GetSelfIllum(), 0);
}

}  // namespace
}  // namespace brindlecot
