/*
 * Tests the physics through small scenes of tiles and bodies. The fixture makes both, a test lets
 * time pass by steps, seconds or drawn frames, and then compares positions, velocities or the
 * contacts that a component has written down. Tiles are one unit square and centred on their
 * position, so a body one unit high rests one unit above the centre of its floor. Later tests put
 * questions to the world directly, with rays, moving shapes and overlaps.
 */
#include "engine/graphics/Sprite.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace brindlecot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kTrigger = Collider::Kind::Trigger;

// Notes what its object touches by the name of the other object. Stays come with each step, so
// they are counted instead of listed.
struct ContactLog : Component {
    void OnContactEnter(Collider&, Collider& other) override {
        events.push_back("enter " + other.GetObject().GetName());
        // Runs after the entry is noted, so a test may destroy objects here and still see the
        // contact that led to it.
        if (onEnter) onEnter(other);
    }
    void OnContactStay(Collider&, Collider&) override { ++stays; }
    void OnContactExit(Collider&, Collider& other) override {
        events.push_back("exit " + other.GetObject().GetName());
    }

    std::vector<std::string> events;
    int stays = 0;
    std::function<void(Collider&)> onEnter;
};

class PhysicsTest : public EngineTest {
protected:
    // Gets a collider but no RigidBody, so it stays where it is put. The default kind is solid.
    Collider& Tile(Vec2 position, Collider::Kind kind = {}, std::string name = "Tile") {
        return CreateObject(std::move(name), position).AddComponent<Collider>(Shape::Box(), kind);
    }

    // The box is 0.6 wide, so its sides lie 0.3 from its position. Several expected numbers below
    // rest on that.
    RigidBody& Body(Vec2 position, Shape shape = Shape::Box({0.6f, 1})) {
        SceneObject& object = CreateObject("Body", position);
        object.AddComponent<Collider>(std::move(shape));
        auto& body = object.AddComponent<RigidBody>();
        body.SetGravityScale(4);
        return body;
    }

    static Vec2 PositionOf(const Component& component) { return component.GetObject().GetPosition(); }

    Physics& physics = engine.GetPhysics();
};

// A row of separate tiles has a seam at each whole step, where a body can catch on an edge or be
// pushed up. Boxes and capsules are both tried, at slow and fast speeds and in both directions.
TEST_F(PhysicsTest, ABodyWalks200TilesWithoutSnaggingOrHopping) {
    for (int x = -2; x < 204; ++x) Tile({float(x), 0});
    for (const Shape& shape : {Shape::Box({0.6f, 2}), Shape::Capsule({0.6f, 2})}) {
        for (const float speed : {1.9f, 5.0f, -5.3f, 10.0f}) {
            // Starts at the end it walks away from, so that 200 tiles lie ahead. The second in
            // which it drops onto the floor comes before the height is measured.
            RigidBody& body = Body({speed > 0 ? 0.0f : 200.0f, 4}, shape);
            body.SetFriction(0);
            Run(1s);
            const float height = PositionOf(body).y;
            for (float walked = 0; walked < 200; walked += std::abs(speed) * float(Clock::kStepLength)) {
                // Sets the sideways speed anew but keeps the vertical one, as overwriting that
                // would hide a hop.
                body.SetVelocity({speed, body.GetVelocity().y});
                physics.Step();
                ASSERT_NEAR(body.GetVelocity().x, speed, 0.01) << walked;
                ASSERT_NEAR(PositionOf(body).y, height, 0.005) << walked;
            }
            // Removed so that the next body does not run into it.
            body.GetObject().Destroy();
        }
    }
}

// Compares a body that is pushed into a wall with one that falls freely beside it. Without
// friction the push must not slow the fall, nor may the seams between the wall's tiles catch the
// body.
TEST_F(PhysicsTest, ABodyPressedAgainstAWallFallsFreely) {
    // The wall reaches far enough down to stay beside the body for all fifty steps.
    for (int y = -25; y < 2; ++y) Tile({1, float(y)});
    RigidBody& pressed = Body({0, 0});
    RigidBody& free = Body({-5, 0});
    pressed.SetFriction(0);
    for (int i = 0; i < 50; ++i) {
        pressed.SetVelocity({5, pressed.GetVelocity().y});
        physics.Step();
    }
    EXPECT_NEAR(pressed.GetVelocity().y, free.GetVelocity().y, 0.01);
    // The wall's face is at 0.5 and half the body's width is 0.3, so 0.2 is where the two touch.
    EXPECT_LT(PositionOf(pressed).x, 0.2f);
}

// A body beside a gap, over the corner of the tile next to it by no more than the shapes' skins, falls; one
// that is really over the tile stands on it.
TEST_F(PhysicsTest, ABodyStandsOnlyOnALedgeItIsReallyOver) {
    Tile({1, 0});
    struct Case {
        float over;  ///< How far the body's side reaches over the tile's.
        bool stands;
    };
    for (const Case& ledge : {Case{-0.015f, false}, Case{-0.005f, false}, Case{0.001f, false},
                              Case{0.01f, true}, Case{0.3f, true}}) {
        // The tile's left side is at 0.5, so this puts the body's right side at 0.5 plus the
        // reach. For 0.01 the centre is at 0.21 and the side at 0.51.
        RigidBody& body = Body({0.5f - 0.3f + ledge.over, 2});
        Run(1.5s);
        // A body that stands has its centre near 1, while one that fell is far below 0 by now.
        EXPECT_EQ(PositionOf(body).y > 0, ledge.stands) << ledge.over << " at " << PositionOf(body).y;
        body.GetObject().Destroy();
    }
}

// After so long a drop the body is fast, and a step that merely moved it could carry it past a
// floor one tile thick.
TEST_F(PhysicsTest, AFastBodyLandsSleepsAndFallsOnWhenItsFloorGoes) {
    Collider& floor = Tile({0, 0});
    RigidBody& body = Body({0, 150});
    Run(5s);
    EXPECT_NEAR(PositionOf(body).y, 1, 0.02);
    EXPECT_TRUE(body.IsAsleep());

    // A sleeping body is not moved, so losing its floor has to wake it, or it would hang in the
    // air.
    floor.GetObject().Destroy();
    Run(0.5s);
    EXPECT_LT(PositionOf(body).y, -2);
}

// The sprites lit and unlit are separate objects with equal outlines. Swapping them must not count
// as a change of shape, or each change of look would wake what lies on top.
TEST_F(PhysicsTest, ALookWithTheSameOutlineLeavesTheBodyOnTopAsleep) {
    const auto sprite = [](std::vector<Vec2> outline) {
        return Sprite{.size = {1, 1}, .pivot = {0.5f, 0.5f}, .outline = std::move(outline)};
    };
    const std::vector<Vec2> square{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    const Sprite lit = sprite(square), unlit = sprite(square),
                 slab = sprite({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0}, {-0.5f, 0}});
    Collider& floor = CreateObject("Floor", {0, 0}).AddComponent<Collider>(Shape::Outline(lit));
    RigidBody& body = Body({0, 3});
    Run(3s);
    ASSERT_TRUE(body.IsAsleep());

    floor.SetShape(Shape::Outline(unlit));
    Run(0.1s);
    EXPECT_TRUE(body.IsAsleep());
    floor.SetShape(Shape::Outline(slab));
    Run(1s);
    // The slab's top is at 0 instead of 0.5, so the body wakes and settles half a unit lower, at
    // 0.5.
    EXPECT_NEAR(PositionOf(body).y, 0.5, 0.02);
}

// Steps and frames do not keep the same time: at speed 6 a frame is to show 0.1 of movement, while
// a step, at fifty a second, moves the body 0.12. The drawn position has to be blended between
// steps to come out even.
TEST_F(PhysicsTest, ABodyIsDrawnAtAnEvenPaceAndTeleportsWithoutATrail) {
    RigidBody& body = Body({0, 0});
    body.SetGravityScale(0);
    body.SetVelocity({6, 0});
    // Lets the drawing get under way before the pace is measured.
    RunFrames(3);
    for (int i = 0; i < 12; ++i) {
        const float before = body.GetObject().GetDrawPosition().x;
        RunFrames(1);
        EXPECT_NEAR(body.GetObject().GetDrawPosition().x - before, 0.1, 1e-3);
    }
    body.GetObject().SetPosition({50, 0});
    RunFrames(1);
    // The margin leaves room for one step of 0.12 after the jump. A blend between the old place
    // and the new one would miss it by far.
    EXPECT_NEAR(body.GetObject().GetDrawPosition().x, 50, 0.13);
}

// The body falls through the tile at 0, whose layer is switched off against its own, and rests on
// the one at -3, so its centre ends at -2. The ghost leaves no event either.
TEST_F(PhysicsTest, LayersThatDoNotMeetPassThroughEachOtherUnreported) {
    physics.GetMatrix().Set(0, MaskOf(31), false);
    Tile({0, 0}, {}, "Ghost").GetObject().SetLayer(31);
    Tile({0, -3}, {}, "Floor").GetObject().SetLayer(30);
    auto& log = Body({0, 2}).GetObject().AddComponent<ContactLog>();
    Run(2s);
    EXPECT_NEAR(PositionOf(log).y, -2, 0.02);
    EXPECT_THAT(log.events, ElementsAre("enter Floor"));
}

TEST_F(PhysicsTest, AZoneMadeAroundASleepingBodyReportsUntilItIsSwitchedOff) {
    Tile({0, 0});
    RigidBody& body = Body({0, 1});
    Run(2s);
    // Placed over the body once it is asleep, so the contact has to be found without any movement.
    Collider& zone = Tile({0.5f, 1.2f}, kTrigger);
    auto& log = zone.GetObject().AddComponent<ContactLog>();
    Run(1s);
    EXPECT_TRUE(body.IsAsleep());
    // One for each of the fifty steps in the second, though the body stays asleep throughout.
    EXPECT_EQ(log.stays, 50);

    // Switching a collider off ends its contacts, and the exit is reported although neither object
    // has moved.
    zone.SetEnabled(false);
    Run(1s);
    EXPECT_THAT(log.events, ElementsAre("enter Body", "exit Body"));
}

// The child hangs 2 to the left, but the mirrored parent puts it 2 to the right, where it falls
// through the zone. The parent's own box is 0.3 to each side and misses the zone, so what the
// parent hears comes from the child's collider.
TEST_F(PhysicsTest, AChildsTriggerTravelsWithTheBodyAndReportsToBothObjects) {
    Tile({2, -5}, kTrigger, "Zone");
    SceneObject& parent = Body({0, 0}).GetObject();
    SceneObject& child = parent.CreateChild("Feeler", {-2, 0});
    child.AddComponent<Collider>(Shape::Circle(0.5f), kTrigger);
    parent.SetScale({-1, 1});
    const std::array logs{&parent.AddComponent<ContactLog>(), &child.AddComponent<ContactLog>()};
    Run(1s);
    for (const ContactLog* log : logs) EXPECT_THAT(log->events, ElementsAre("enter Zone", "exit Zone"));
}

// Both coins are touched in the same step, and the handler for the first destroys both. The second
// enter is already due by then and must still be dropped, as must the stays and exits.
TEST_F(PhysicsTest, TheContactsOfADestroyedObjectNeverFire) {
    Collider& first = Tile({0, 0}, kTrigger, "Coin");
    Collider& second = Tile({0, 0}, kTrigger, "Coin");
    auto& log = Body({0, 0}).GetObject().AddComponent<ContactLog>();
    log.onEnter = [&](Collider&) {
        first.GetObject().Destroy();
        second.GetObject().Destroy();
    };
    Run(1s);
    EXPECT_THAT(log.events, ElementsAre("enter Coin"));
    EXPECT_EQ(log.stays, 0);
    // The coins are out of the world's queries too, and the body has long since fallen away from
    // this point.
    EXPECT_EQ(physics.Overlap(Convex::Point({0, 0})), nullptr);
}

// The tiles are made out of order, so hits sorted by age instead of distance would show.
TEST_F(PhysicsTest, RaysHitNearestFirstFromInsideAndAsPoints) {
    Collider& far = Tile({9, 0});
    Collider& near = Tile({3, 0}, kTrigger);
    Collider& middle = Tile({6, 0});
    middle.GetObject().SetLayer(26);

    // Room for two hits with three tiles in the way: the nearest two are to be kept.
    std::array<Hit, 2> buffer;
    const std::span hits = physics.RaycastAll({0, 0}, {7, 0}, 1e30f, {}, buffer);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &near);
    // Half a tile before the centre at 3, with the normal pointing back towards the start of the
    // ray.
    EXPECT_NEAR(hits[0].point.x, 2.5, 1e-3);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-3);
    EXPECT_EQ(hits[1].collider, &middle);

    // The filter passes over the trigger at 3 and the tile at 6, which is on another layer.
    EXPECT_EQ(physics.Raycast({0, 0}, {1, 0}, 20, QueryFilter::Solids(MaskOf(0))).value().collider, &far);
    EXPECT_EQ(physics.Raycast({6, 0}, {1, 0}, 20).value().distance, 0);
    // Without direction or length the ray is a single point. The tile at 6 ends at 6.5, so 6.4 is
    // inside and 6.6 is not.
    EXPECT_TRUE(physics.Raycast({6.4f, 0}, {}, 0));
    EXPECT_FALSE(physics.Raycast({6.6f, 0}, {}, 0));
    // Falls just short of the first face at 2.5, and the next ray passes just above the tiles' top
    // at 0.5.
    EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 2.49f));
    EXPECT_FALSE(physics.Raycast({0, 0.501f}, {1, 0}, 20));

    const Convex box = Convex::Box({0, 0.9f}, {1, 1});
    // The box reaches down to 0.4 and so meets the tile's top edge. Its front starts at 0.5 and
    // the tile's face is at 2.5, which leaves 2.
    EXPECT_NEAR(physics.Cast(box, {1, 0}, 20, {}, buffer).front().distance, 2, 1e-3);
    EXPECT_THAT(physics.Cast(box, {}, 0, {}, buffer), IsEmpty());
}

// The outline is a square without its upper left quarter. Treated as convex, it would fill that
// quarter, and no corner would be free.
TEST_F(PhysicsTest, OverlapsFollowAConcaveOutlineAsItIsMirroredAndTurned) {
    const std::array<Vec2, 6> step{
        {{-0.5f, -0.5f}, {-0.5f, 0}, {0, 0}, {0, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}};
    SceneObject& stair = CreateObject("Stair", {100, 100});
    stair.AddComponent<Collider>(Shape::Polygon(step));
    const auto freeCorners = [&] {
        std::vector<Vec2> free;
        for (const Vec2 corner : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
            // Each circle sits in the middle of a quarter, 0.25 from the centre lines. With a
            // radius of 0.2 it touches neither neighbouring quarter.
            if (!physics.Overlap(Convex::Circle(Vec2{100, 100} + corner / 4, 0.2f))) free.push_back(corner);
        }
        return free;
    };
    EXPECT_THAT(freeCorners(), ElementsAre(Vec2{-1, 1}));
    stair.SetScale({-1, 1});
    EXPECT_THAT(freeCorners(), ElementsAre(Vec2{1, 1}));
    // The mirroring stays in force, so the turn takes the gap from the upper right to the lower
    // left.
    stair.SetRotation(180);
    EXPECT_THAT(freeCorners(), ElementsAre(Vec2{-1, -1}));
    // Both shapes reach 0.1 past the solid corner at 100.5, 100.5. The capsule's round end has its
    // centre at 100.9, 100.9, about 0.57 from that corner and further than its radius of 0.5, so
    // it stays clear where the box overlaps.
    EXPECT_FALSE(physics.Overlap(Convex::Capsule({100.9f, 101.4f}, {1, 2})));
    EXPECT_TRUE(physics.Overlap(Convex::Box({100.9f, 101.4f}, {1, 2})));
}

}  // namespace
}  // namespace brindlecot
