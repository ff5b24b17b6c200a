/*
 * Checks how the body walks, jumps, climbs, swims and falls, and how the camera follows and zooms.
 * Most tests steer the body directly with Steer, which drops its request at the end, so that a Run
 * after it shows the body left to itself. Expected places are reckoned from the start at column -3
 * and from kStanding. The pinch tests feed raw fingers to the input and run a frame after each
 * change before they read the camera's size.
 */
#include "engine/audio/Audio.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "environment/LightController.h"
#include "player/PlayerFixture.h"
#include "player/camera/PinchZoom.h"

namespace brindlecot {
namespace {

using PlayerMovementTest = PlayerFixture;

TEST_F(PlayerMovementTest, ANewPlayerStartsStandingAndUnhurt) {
    for (const bool creative : {false, true}) {
        StartWorld(SavedList::NewWorld(creative));
        const Vec2 start = Position();
        Run(2s);
        EXPECT_LT(Distance(Position(), start), 0.01);
        EXPECT_TRUE(Body().GetMovement().IsGrounded());
        EXPECT_EQ(Vitals().GetHealth(), 10);
    }
}

TEST_F(PlayerMovementTest, AWalkIsHeardAndHoldsStillOnTheScreen) {
    const auto onScreen = [] {
        return Camera::GetMain()->WorldToScreen(Body().GetObject().GetDrawPosition());
    };
    const float hunger = Vitals().GetHunger();
    Steer({.move = 1}, 1.5s);
    const Vec2 settled = onScreen();
    for (int frame = 0; frame < 90; ++frame) {
        // Steer drops the request on return, but no frame runs before the next call renews it, so
        // the walk is unbroken while the screen position is read each frame.
        Steer({.move = 1}, 1s / 60.0);
        ASSERT_LT(Distance(onScreen(), settled), 0.1) << frame;
    }
    EXPECT_NEAR(Position().x, -3 + 3 * PlayerMovement::m_MaxSpeed, 0.2);
    EXPECT_GE(GetEngine().GetAudio().CountPlays("step_stone"), 10);
    // The 3 s of walking hold 150 physics steps of 0.02 s; at 0.0001 each they cost 0.015.
    EXPECT_NEAR(hunger - Vitals().GetHunger(), 3 / 0.02 * 0.0001, 0.0005) << "a little each physics step";
}

// Behind a player standing still, the camera closes an eighth of the gap each frame.
TEST_F(PlayerMovementTest, TheCameraLagsBehindALongFallButKeepsThePlayerInSight) {
    const auto cameraX = [] { return Camera::GetMain()->GetObject().GetPosition().x; };
    const float before = cameraX();
    Body().Teleport(Position() + Vec2{2, 0});
    Run(1s / 60.0);
    EXPECT_NEAR(cameraX() - before, 2 * 0.125, 0.01);

    Body().Teleport({0, 150});
    Run(0.5s);
    const View view = Camera::GetMain()->GetView();
    float farthest = 0;
    for (int frame = 0; frame < 150 && !Body().IsDead(); ++frame) {
        Run(1s / 60.0);
        const Vec2 offset =
            Body().GetObject().GetDrawPosition() - Camera::GetMain()->GetObject().GetPosition();
        // The player may die in the frame just run, and a gap measured after that would say
        // nothing of the camera's lag.
        if (!Body().IsDead()) farthest = std::max(farthest, std::abs(offset.y));
    }
    EXPECT_GT(farthest, 1) << "the camera lags";
    EXPECT_LT(farthest, view.GetWorldRect().h / 2 * 0.8f) << "but the player stays on the screen";
}

TEST_F(PlayerMovementTest, AJumpClearsOneBlockAndNotTwo) {
    Fill("Stone", {0, 2}, {1, 2});
    // Seen from the step in front of it, one block high, this wall of three rises two blocks,
    // which is out of a jump's reach.
    Fill("Stone", {2, 2}, {2, 4});
    Body().GetMovement().autoJump = false;
    Steer({.move = 1}, 1s);
    EXPECT_NEAR(Position().y, kStanding, 0.01);

    EXPECT_LT(Steer({.move = 1, .jump = true}, 4s), kStanding + 2.5f);
    Run(1s);
    EXPECT_NEAR(Position().y, kStanding + 1, 0.01);
}

// Frames and physics steps fall in and out of step, so the taps of one frame land at every phase.
TEST_F(PlayerMovementTest, EveryJumpIsHeardHoweverShortItsTap) {
    constexpr int kTaps = 12;
    const float hunger = Vitals().GetHunger();
    for (int tap = 0; tap < kTaps; ++tap) {
        Steer({.jump = true}, 1s / 60.0);
        // The wait lets the body land, so that each tap starts from the floor. Twelve jumps at
        // 0.02 cost 0.24 in all.
        Steer({}, 1.5s);
    }
    EXPECT_EQ(GetEngine().GetAudio().CountPlays("jump"), kTaps);
    EXPECT_NEAR(hunger - Vitals().GetHunger(), kTaps * 0.02, 1e-4);
}

TEST_F(PlayerMovementTest, AHitLiftsTheBodyUnlessItIsFalling) {
    Body().TakeDamage(1, Position() - Vec2{1, 0});
    EXPECT_NEAR(Steer({}, 1s) - kStanding, 1.2, 0.15);

    Body().Teleport({0, 20});
    Run(0.15s);
    const float falling = Body().GetMovement().GetVelocity().y;
    Body().TakeDamage(1, Position() - Vec2{1, 0});
    Run(0.05s);
    // Falling alone makes this speed more negative; a lift from the hit would have raised it above
    // the earlier reading.
    EXPECT_LT(Body().GetMovement().GetVelocity().y, falling);
}

TEST_F(PlayerMovementTest, SingleBlocksAreHoppedWithTheSettingAndStairsAlways) {
    Place("Stone", Cell{-5, 2});
    Steer({.move = -1}, 1.5s);
    EXPECT_LT(Position().x, -8);

    Body().Teleport({-3, kStanding});
    Body().GetMovement().autoJump = false;
    // The stairs climb from row 2 to row 5, where the stone carries on, four above the floor's row
    // 1. With the setting off, the stairs alone must allow the climb.
    for (int i = 0; i < 4; ++i) Place("Oak Stairs", Cell{i, 2 + i});
    Fill("Stone", {4, 5}, {15, 5});
    Settle();
    Steer({.move = 1}, 3s);
    EXPECT_NEAR(Position().y, kStanding + 4, 0.01);
}

TEST_F(PlayerMovementTest, ACrouchingPlayerStopsAtALedgeAndCanWalkBack) {
    Body().Teleport({19, kStanding});
    Steer({.move = 1, .crouch = true}, 2s);
    EXPECT_NEAR(Position().x, 20.1, 0.1);
    // Crouching covers about 1.8 in a second, from 20.1 back to 18.3. At that pace the 2 s before
    // would have led from 19 to 22.6 without the stop at the ledge.
    Steer({.move = -1, .crouch = true}, 1s);
    EXPECT_NEAR(Position().x, 18.3, 0.15);
}

TEST_F(PlayerMovementTest, ALadderIsClimbedHeldAndSlidDownUnhurt) {
    Fill("Ladder", {-3, 2}, {-3, 14});
    Steer({.jump = true}, 3s);
    Steer({.crouch = true}, 0.1s);
    const float height = Position().y;
    EXPECT_GT(height, 11);
    Steer({.crouch = true}, 1s);
    EXPECT_EQ(Position().y, height);
    // With nothing requested the body slides down, and 8 s is enough for the way from above 11 to
    // the floor.
    Run(8s);
    EXPECT_NEAR(Position().y, kStanding, 0.02);
    EXPECT_EQ(Vitals().GetHealth(), 10);

    // Half a second's climb, at 1.4, 1.8 and 3 times the base climbing speed.
    for (const auto& [ladder, rise] :
         {std::pair{"Ladder", 1.69f}, {"Stone Ladder", 2.11f}, {"Diamond Ladder", 3.39f}}) {
        Fill(ladder, {-3, 2}, {-3, 14});
        Body().Teleport({-3, kStanding});
        Run(0.5s);
        Steer({.jump = true}, 0.5s);
        EXPECT_NEAR(Position().y - kStanding, rise, 0.05) << ladder;
    }
}

TEST_F(PlayerMovementTest, WaterBreaksAFallAndIsLeftOverItsBank) {
    Fill("Stone", {-1, 2}, {-1, 3});
    Fill("Stone", {1, 2}, {19, 3});
    Fill("WaterBlock", {0, 2}, {0, 3});
    Body().Teleport({0, 20});
    Run(3s);
    // Standing on a bank would be 2 above the floor, so less than 1.5 shows that the player came
    // down in the pool, one column wide and two deep.
    EXPECT_LT(Position().y, kStanding + 1.5f);
    EXPECT_EQ(Vitals().GetHealth(), 10);

    const float treading = kStanding + 0.8f;
    Body().Teleport({0, treading});
    Steer({.crouch = true}, 1s);
    EXPECT_NEAR(Position().y, treading, 0.05) << "a swimmer who crouches holds still";
    Steer({.move = 1, .jump = true}, 3s);
    EXPECT_GT(Position().x, 2);
}

TEST_F(PlayerMovementTest, ACreativePlayerHoversAndIsPutBackFromTheKillZone) {
    StartFlatWorld(true);
    Body().GetMovement().flightEnabled = true;
    Steer({.jump = true}, 1s);
    Run(1s);
    // One second of jumping lifts by 5, and a second without any request must keep that height,
    // where a body without flight would fall.
    EXPECT_NEAR(Position().y, kStanding + 5, 0.25);

    Body().GetMovement().flightEnabled = false;
    Body().Teleport({30, 0});
    Run(4s);
    EXPECT_LT(Distance(Position(), {0.5f, kStanding}), 0.02);

    Body().TakeDamage(3, Position());
    Vitals().UseHunger(3);
    EXPECT_EQ(Vitals().GetHealth(), 10);
    EXPECT_EQ(Vitals().GetHunger(), 10);
}

TEST_F(PlayerMovementTest, SpreadingTwoFingersZoomsInAsFarAsTheLimit) {
    Input& input = GetEngine().GetInput();
    input.FingerDown(0, {600, 200});
    input.FingerDown(1, {680, 200});
    driver->RunFrames(1);
    const float start = Camera::GetMain()->GetOrthographicSize();
    input.FingerMove(1, {690, 200});
    driver->RunFrames(1);
    // The gap grew from 80 to 90 pixels, and 10 pixels are worth 1 in size. The next move adds
    // 310, worth 31, and is cut off at 2.5.
    EXPECT_NEAR(Camera::GetMain()->GetOrthographicSize(), start - 1, 1e-4);
    input.FingerMove(1, {1000, 200});
    driver->RunFrames(1);
    EXPECT_TRUE(PinchZoom::IsZooming());
    EXPECT_EQ(Camera::GetMain()->GetOrthographicSize(), 2.5f);
    input.FingerUp(1);
    driver->RunFrames(2);
    EXPECT_FALSE(PinchZoom::IsZooming());
}

// The flat world's lit area is 42 columns wide and 27 rows high: the wider side sets the limit.
TEST_F(PlayerMovementTest, APinchOutStopsAtTheWorldsExtentAndNoneBeginsOnAButton) {
    const CellBounds& lit = LightController::instance->GetBounds();
    ASSERT_EQ(lit.right - lit.left, 42);
    Input& input = GetEngine().GetInput();
    input.FingerDown(0, {100, 300});
    input.FingerDown(1, {1200, 300});
    driver->RunFrames(1);
    // The gap shrinks from 1100 to 10 pixels, worth 109 in size, so the limit of 1.1 times 42, or
    // 46.2, takes hold.
    input.FingerMove(1, {110, 300});
    driver->RunFrames(1);
    EXPECT_FLOAT_EQ(Camera::GetMain()->GetOrthographicSize(), 1.1f * 42);
    input.FingerUp(0);
    input.FingerUp(1);
    driver->RunFrames(2);

    // This finger belongs to the button and takes no part in a pinch, so the second finger's long
    // move must leave the size at 46.2.
    driver->Down(0, "hud.jump");
    input.FingerDown(1, {600, 300});
    driver->RunFrames(1);
    input.FingerMove(1, {900, 300});
    driver->RunFrames(1);
    EXPECT_FLOAT_EQ(Camera::GetMain()->GetOrthographicSize(), 1.1f * 42);
    EXPECT_FALSE(PinchZoom::IsZooming());
}

}  // namespace
}  // namespace brindlecot
