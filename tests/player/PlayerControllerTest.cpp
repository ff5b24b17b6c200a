/*
 * Works the player's controls through simulated fingers and buttons and checks the walking,
 * flying, eating, striking and saving that follow. A test presses a named button or a point of the
 * world for a set time, runs further frames, and reads the body, the vitals or the inventory. The
 * pauses are part of what is tested, since several actions depend on how long or how soon a press
 * comes.
 */
#include "core/definitions/FoodBase.h"
#include "core/definitions/ToolBase.h"
#include "engine/audio/Audio.h"
#include "environment/WeatherManager.h"
#include "environment/creatures/BaseMob.h"
#include "environment/creatures/MobManager.h"
#include "environment/creatures/Skeleton.h"
#include "inventory/PlayerInventory.h"
#include "player/TouchFixture.h"
#include "save/WorldFiles.h"

namespace brindlecot {
namespace {

using PlayerControllerTest = TouchFixture;

// An empty cell to press on when the item in the hand is to be used and no block touched.
constexpr Cell kSky{0, 5};

TEST_F(PlayerControllerTest, TwoFingersWalkAndJumpAndAThumbCanSlide) {
    driver->Down(0, "hud.right");
    driver->Down(1, "hud.jump");
    Run(0.25s);
    EXPECT_GT(Position().x, -2.5f);
    EXPECT_GT(Position().y, kStanding + 0.8f);
    driver->Up(1);
    driver->Move(0, "hud.left");
    Run(1.5s);
    EXPECT_LT(Position().x, -5);
}

TEST_F(PlayerControllerTest, TheShortestTapJumpsWhereverItFallsBetweenTheSteps) {
    // Six frames of 1/60 s span five physics steps of 0.02 s, so a tap can fall at six different
    // points between the steps.
    for (int attempt = 0; attempt < 6; ++attempt) {
        driver->Tap("hud.jump");
        driver->RunFrames(11);
        EXPECT_GT(Position().y, kStanding + 0.5f) << attempt;
        Run(1s);
    }
}

TEST_F(PlayerControllerTest, EachPressTogglesCrouchingHoweverLongItLasts) {
    driver->Hold("hud.crouch", 0.6);
    Run(0.1s);
    EXPECT_TRUE(Body().GetMovement().IsCrouching());
    driver->Tap("hud.crouch");
    Run(0.1s);
    driver->Tap("hud.crouch");
    Run(0.1s);
    // Had the third press counted, crouching would have gone on, off and on again.
    EXPECT_FALSE(Body().GetMovement().IsCrouching()) << "the third press came too soon";
}

// Two taps make a double tap when the second begins within 0.4 s of the first.
TEST_F(PlayerControllerTest, ADoubleTapOnJumpFliesInCreativeWorldsOnly) {
    for (bool creative : {false, true}) {
        StartFlatWorld(creative);
        // The second tap comes 0.6 s after the first, which is too late; the third comes 0.3 s
        // after the second and makes the pair. Flight must therefore still be off at the start of
        // each round.
        for (double pause : {0.6, 0.3, 0.1}) {
            EXPECT_FALSE(Body().GetMovement().flightEnabled);
            driver->Tap("hud.jump");
            driver->Wait(pause);
        }
        EXPECT_EQ(Body().GetMovement().flightEnabled, creative);
    }
}

TEST_F(PlayerControllerTest, InFlightTheCrouchButtonDescendsOnlyWhileHeld) {
    StartFlatWorld(true);
    Body().GetMovement().flightEnabled = true;
    Steer({.jump = true}, 1s);
    driver->Tap("hud.crouch");
    Run(0.5s);
    const float height = Position().y;
    driver->Hold("hud.crouch", 0.3);
    EXPECT_LT(Position().y, height - 2);
    const float held = Position().y;
    Run(0.5s);
    // The body sank more than two blocks in the 0.3 s of the press, so a crouch that stayed on
    // after the release would show clearly here.
    EXPECT_NEAR(Position().y, held, 0.1);
}

TEST_F(PlayerControllerTest, EatingTakesThreeUnbrokenSecondsAndAnAppetite) {
    Hold("Apple", 3);
    driver->Hold(kSky, 3.5);
    Vitals().UseHunger(5);
    driver->Hold(kSky, 2);
    // Two holds of 2 s add up to more than the 3 s an apple takes, so the unchanged count shows
    // that a broken-off meal starts afresh.
    driver->Hold(kSky, 2);
    EXPECT_EQ(Count("Apple"), 3);
    const float hunger = Vitals().GetHunger();
    driver->Hold(kSky, 3.5);
    EXPECT_EQ(Count("Apple"), 2);
    EXPECT_NEAR(Vitals().GetHunger() - hunger, Item("Apple").As<FoodBase>()->foodValue, 0.01);
}

TEST_F(PlayerControllerTest, HoldingTheSecondaryButtonEatsUntilItIsReleasedOrFocusIsLost) {
    Input& input = GetEngine().GetInput();
    Hold("Apple", 3);
    Vitals().UseHunger(5);
    // Each round stops the meal after 2 s, by release or by lost focus, and waits 2 s more; had
    // eating gone on, those 4 s would have used up an apple.
    for (const bool loseFocus : {false, true}) {
        input.SetSecondaryDown(true);
        Run(2s);
        if (loseFocus) {
            input.CancelFingers();
        } else {
            input.SetSecondaryDown(false);
        }
        Run(2s);
    }
    EXPECT_EQ(Count("Apple"), 3);
    input.SetSecondaryDown(true);
    Run(3.5s);
    input.SetSecondaryDown(false);
    EXPECT_EQ(Count("Apple"), 2);
    EXPECT_GT(Vitals().GetHunger(), 5);
}

TEST_F(PlayerControllerTest, TheRainCallerBringsRainAndIsKeptWhileItRains) {
    // A negative chance keeps rain from starting by itself, so the item must be what brings it.
    WeatherManager::instance->tuning.chanceOfRain = -1;
    Hold("Rain Caller", 2);
    driver->Hold(kSky, 3.5);
    EXPECT_TRUE(WeatherManager::instance->IsRaining());
    EXPECT_EQ(Count("Rain Caller"), 1);
    driver->Hold(kSky, 3.5);
    EXPECT_EQ(Count("Rain Caller"), 1) << "used up on rain that was falling already";
}

TEST_F(PlayerControllerTest, ATapOnACreatureStrikesOnce) {
    Hold("Stone Sword");
    MobManager::instance->Spawn(kSkeleton, {-1.6f, kStanding});
    driver->Hold(Vec2{-1.6f, kStanding}, 0.1);
    EXPECT_EQ(GetInventory().GetHeld().metaData, Item("Stone Sword").metaData - 1);
}

// Held against a wall, the creature stays in reach; the finger that stays on it strikes once a swing.
TEST_F(PlayerControllerTest, AFingerKeptOnACreatureStrikesOnceEachSwing) {
    Fill("Stone", {-1, 2}, {-1, 4});
    MobManager::instance->Spawn(kSkeleton, {-1.6f, kStanding});
    driver->RunFrames(2);
    driver->Hold(Vec2{-1.6f, kStanding}, 1);
    EXPECT_EQ(GetEngine().GetAudio().CountPlays("hit"), 4) << "at 0, 0.3, 0.6 and 0.9 s";
}

TEST_F(PlayerControllerTest, ASwingStrikesEveryCreatureInReachAndWearsTheSwordOnce) {
    Hold("Stone Sword");
    const auto& sword = *Item("Stone Sword").As<ToolBase>();
    std::vector<BaseMob*> skeletons;
    // One skeleton stands 1.5 to each side of the player at -3; the finger below touches just the
    // right-hand one.
    for (const float x : {-1.5f, -4.5f})
        skeletons.push_back(&MobManager::instance->Spawn(kSkeleton, {x, kStanding}));
    driver->RunFrames(2);
    const float health = skeletons[0]->GetHealth();
    driver->Hold(Vec2{-1.5f, kStanding}, 0.05);
    for (const BaseMob* skeleton : skeletons) EXPECT_EQ(skeleton->GetHealth(), health - sword.damage);
    EXPECT_EQ(GetInventory().GetHeld().metaData, sword.metaData - 1);
}

TEST_F(PlayerControllerTest, TheWorldSavesItselfEveryFiveMinutes) {
    // 299 s and 1 s make the 300 s of the interval, and the first check shows that no save came
    // early.
    Run(299s);
    EXPECT_FALSE(WorldFiles::IsTaken(kWorldName));
    Run(1s);
    EXPECT_TRUE(WorldFiles::IsTaken(kWorldName));
    EXPECT_EQ(TextOf("message"), "Auto Saving...");
}

}  // namespace
}  // namespace brindlecot
