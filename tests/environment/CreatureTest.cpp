/*
 * Follows skeletons through their whole life on a flat floor: where and when they appear, how they
 * chase and strike, and how sunlight or blows end them. The clock stands still at the hour a test
 * sets, so day and night change only on request while the simulation runs on. Spawning is tried
 * through the manager's own rules, whereas most other tests put a creature at a chosen spot.
 * Creatures that may die are held by handles, which turn empty once the body is gone.
 */
#include <set>

#include "engine/physics/Collider.h"
#include "environment/WeatherManager.h"
#include "environment/creatures/MobManager.h"
#include "environment/creatures/Skeleton.h"
#include "player/Player.h"
#include "player/body/PlayerVitals.h"
#include "support/GameTest.h"

namespace brindlecot {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// The player stands at x = -3 on a floor that ends at x = -20 and 20.
class CreatureTest : public FlatWorldTest {
protected:
    CreatureTest() {
        // Stops the clock, so an hour that is set lasts however long a test runs.
        WeatherManager::instance->tuning.daySpeedMultiplier = 0;
        SetHour(0);
    }

    void SetHour(int hour) {
        WeatherManager::instance->SetTime(hour);
        Run(0.1s);
        // The light is worked out anew for the new hour, with time to run before and after it.
        // Each change of hour thus costs 0.2 s of simulation.
        WeatherManager::instance->LightingUpdate();
        Run(0.1s);
    }

    // Slightly above 2.5, the height at which a creature stands on the floor, so it drops into
    // place.
    static BaseMob& SpawnAt(float x) { return MobManager::instance->Spawn(kSkeleton, {x, 2.55f}); }

    std::vector<BaseMob*> AttemptSpawns() {
        Run(0.1s);
        for (int i = 0; i < 30; ++i) MobManager::instance->SpawnMobs();
        return MobManager::instance->GetMobs();
    }
};

TEST_F(CreatureTest, TheyAppearOnlyInTheDarkApartAndAwayFromThePlayerAndTorches) {
    SetHour(12);
    EXPECT_THAT(AttemptSpawns(), IsEmpty());

    SetHour(0);
    Place("Torch", Cell{14, 2});
    const std::vector<BaseMob*> mobs = AttemptSpawns();
    // The torch rules out the right end and the player the middle. That leaves the strip from -20
    // to -13, where only two fit at the distance they keep, despite thirty attempts.
    ASSERT_THAT(mobs, SizeIs(2));
    for (const BaseMob* mob : mobs) EXPECT_LE(mob->GetPosition().x, -13);

    SaveAndReload();
    // Creatures are not part of a saved game.
    EXPECT_THAT(MobManager::instance->GetMobs(), IsEmpty());
}

// A skeleton is two cells tall: under a ceiling with one free cell it could not stand, so it stands on top.
TEST_F(CreatureTest, TheyNeverAppearUnderACeilingTooLowForThem) {
    Place("Torch", Cell{14, 2});
    // Roofs exactly the strip that torch and player leave open, one cell above the floor.
    for (int x = -20; x <= -13; ++x) Place("Stone", Cell{x, 3});
    const std::vector<BaseMob*> mobs = AttemptSpawns();
    ASSERT_THAT(mobs, testing::Not(IsEmpty()));
    for (const BaseMob* mob : mobs) EXPECT_GT(mob->GetPosition().y, 4) << mob->GetPosition().x;
}

TEST_F(CreatureTest, WithTheLightingOffTheyAppearAtNightOnly) {
    LightController::instance->SwitchLighting(false);
    SetHour(12);
    EXPECT_THAT(AttemptSpawns(), IsEmpty());
    SetHour(21);
    // With no lighting to go by, the hour alone decides.
    EXPECT_THAT(AttemptSpawns(), testing::Not(IsEmpty()));
}

TEST_F(CreatureTest, OneChasesOverAStepAndStrikesWithPauses) {
    const BaseMob& mob = SpawnAt(5);
    Run(0.3s);
    Place("Stone", Cell{1, 2});
    const auto health = [] { return Player::instance->GetVitals().GetHealth(); };
    ASSERT_TRUE(driver->WaitUntil([&] { return health() < 10; }, 6));
    EXPECT_LT(mob.GetPosition().x, 0);
    Run(1.1s);
    // Health is down by one strike only, 1.1 s after the first, so the pause between strikes is
    // longer than that.
    EXPECT_EQ(health(), 10 - kSkeleton.meleeDamage);
}

TEST_F(CreatureTest, OneStopsAtADropAndGivesUpBehindAWall) {
    for (int x : {0, 1}) GetWorld().RemoveTile({{x, 1}});
    const BaseMob& mob = SpawnAt(5);
    Run(5s);
    // It halts at the near edge of the two-cell gap. The unchanged height shows that it did not
    // fall in.
    EXPECT_NEAR(mob.GetPosition().x, 1.9, 0.6);
    EXPECT_NEAR(mob.GetPosition().y, 2.5, 0.1);

    for (int y : {2, 3}) Place("Stone", Cell{0, y});
    Run(9.5s);
    EXPECT_TRUE(mob.IsChasing());
    // Still chasing after 9.5 s and no longer after 10.5 s: it gives up about ten seconds after
    // losing sight of the player.
    Run(1s);
    EXPECT_FALSE(mob.IsChasing());
}

TEST_F(CreatureTest, TheSunKillsOnTheSeventhBurnButNotUnderARoofNorAtNight) {
    const int& kills = CountTracked("Killed Skeleton");
    SetHour(12);
    Place("Stone", Cell{18, 6});
    const BaseMob& sheltered = SpawnAt(18);
    const Handle<BaseMob> exposed = SpawnAt(12);
    Run(5.9s);
    EXPECT_FALSE(exposed->IsDead());
    Run(0.3s);
    EXPECT_TRUE(exposed->IsDead());
    Run(1s);
    EXPECT_FALSE(exposed);
    EXPECT_EQ(sheltered.GetHealth(), kSkeleton.maxMobHealth);
    // Death by sunlight is not credited to the player.
    EXPECT_EQ(kills, 0);

    // Caught by day, the fire outlasts the sunset, though the night never lights one.
    const Handle<BaseMob> lateBurner = SpawnAt(12);
    // These 2.5 s, the 0.2 s that setting the hour takes and the 3.6 s below make 6.3 s, just past
    // the 6.2 s at which the first one was dead.
    Run(2.5s);
    SetHour(22);
    const BaseMob& nightWalker = SpawnAt(8);
    Run(3.6s);
    ASSERT_TRUE(lateBurner);
    EXPECT_TRUE(lateBurner->IsDead());
    EXPECT_EQ(nightWalker.GetHealth(), kSkeleton.maxMobHealth);
}

TEST_F(CreatureTest, ABurningCreatureMakesForShadeUnlessItIsChasing) {
    SetHour(12);
    SceneObject& shade = GetWorld().GetObject().CreateChild("Shade", Vec2{8.5f, 9.5f});
    shade.SetLayer(kShadeLayer);
    // A collider on the shade layer is enough to cast shade; no tile is needed.
    shade.AddComponent<Collider>(Shape::Box({1, 1}), Collider::Kind::Solid);
    const BaseMob& idle = SpawnAt(15.5f);
    const BaseMob& chaser = SpawnAt(3);
    Run(2s);
    EXPECT_LT(idle.GetPosition().x, 14);
    // The player is to the left as well, but the shade is at 8.5, so the chaser is moving away
    // from it.
    EXPECT_LT(chaser.GetPosition().x, 2);
}

TEST_F(CreatureTest, ThePlayersBlowsKnockBackAndEachKillCountsOnceAndMayDropLoot) {
    // A reference to the running count, so it is up to date whenever it is read.
    const int& kills = CountTracked("Killed Skeleton");
    BaseMob& struck = SpawnAt(-1.5f);
    Run(0.1s);
    const float before = struck.GetPosition().x;
    EXPECT_TRUE(Player::instance->Attack(Item("Stone Sword")));
    Run(0.05s);
    EXPECT_GT(struck.GetPosition().x, before + 0.5f);

    for (int i = 0; i < 10; ++i) {
        BaseMob& mob = SpawnAt(15);
        // The second blow hits a creature that is already dead and must not count again: ten
        // kills, not twenty.
        for (int blow = 0; blow < 2; ++blow) {
            mob.TakeDamage(kSkeleton.maxMobHealth, {}, true);
            EXPECT_TRUE(mob.IsDead());
        }
    }
    Run(0.1s);
    EXPECT_EQ(kills, 10);
    EXPECT_THAT(Drops(), testing::Not(IsEmpty()));
}

// Stackable loot comes one or two at a time, whether a blow or the fire ends the creature.
TEST_F(CreatureTest, OneDyingInTheFireStillDropsItsLootOneOrTwoAtATime) {
    std::set<int> amounts;
    for (int i = 0; i < 20; ++i) {
        SpawnAt(15).TakeDamage(kSkeleton.maxMobHealth, {}, false);
        Run(0.05s);
        for (const ItemAndAmount& stack : Drops()) amounts.insert(stack.amount);
    }
    // The set is sorted and ignores repeats, so over twenty deaths both amounts must turn up, and
    // no other.
    EXPECT_THAT(amounts, testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace brindlecot
