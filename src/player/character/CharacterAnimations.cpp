/*
 * Describes the figure's movements as curves over named channels and adds them to an animator as
 * states on several layers. Movements replace one another through conditions on flags and speeds,
 * digging follows a flag of its own, and the other actions start when their state is played by
 * name. Times of keys and events are shares of a clip's length, from 0 to 1. The channel names
 * have to match the joints and bindings that CharacterRig sets up.
 */
#include "player/character/CharacterAnimations.h"

#include "engine/animation/Animator.h"

// Joints are in degrees: a limb's angle swings it forward, the torso's and the head's tip them back.
// "bounce" and "chest" raise the figure and its upper half, in cells.
namespace brindlecot::CharacterAnimations {
namespace {

using Keys = std::vector<Curve<float>::Key>;

enum Layer {
    kMoveLayer,
    kBlinkLayer,
    kDigLayer,
    kPlaceLayer,
    kAttackLayer,
    kConsumeLayer,
    kHurtLayer,
    kDeathLayer
};

// These are indices into kFaces in CharacterRig.cpp, so both must keep the same order.
constexpr float kFaceOpen = 0;
constexpr float kFaceShut = 1;
constexpr float kFaceChewing = 2;
constexpr float kFaceHurt = 3;

/// Speeds below this are standing still.
constexpr float kStill = 0.05f;

Keys Hold(float value) {
    return {{0, value}};
}

// Ends on the value it starts with, so that a looping clip has no jump at its seam.
Keys Swing(float from, float to) {
    return {{0, from}, {0.5f, to}, {1, from}};
}

/// There and back for each of a stride's two steps.
Keys EachStep(float apart, float passing) {
    // In a stride the legs are furthest apart at 0, 0.5 and 1 and pass each other in between.
    // Walk's "bounce" therefore sinks by 0.07 cells at the first and rises by 0.03 at the second.
    return {{0, apart}, {0.25f, passing}, {0.5f, apart}, {0.75f, passing}, {1, apart}};
}

AnimationClip Loop(float seconds) {
    return {seconds, Playback::Loop};
}

AnimationClip Idle() {
    return Loop(2.6f)
        .With("chest", Swing(0, -0.025f))
        .With("head", Swing(1, -2))
        .With("nearArm", Swing(16, 21))
        .With("farArm", Swing(12, 8))
        .With("wrist", Hold(-20));
}

// The legs mirror each other, and the two footsteps lie half a cycle apart, just after the legs
// are at full reach: 0.26 seconds from one to the next in Walk.
AnimationClip Stride(float seconds, float reach, const char* footstep) {
    return Loop(seconds)
        .With("nearLeg", Swing(reach, -reach))
        .With("farLeg", Swing(-reach, reach))
        .WithEvent(0.02f, footstep)
        .WithEvent(0.52f, footstep);
}

AnimationClip Walk() {
    return Stride(0.52f, 40, kWalkingStep)
        .With("bounce", EachStep(-0.07f, 0.03f))
        .With("torso", Hold(-6))
        .With("head", EachStep(6, 2))
        .With("nearArm", Swing(-28, 48))
        .With("farArm", Swing(42, -40))
        .With("wrist", Swing(10, -30));
}

// Adds the bent upper body to a clip that brings its own legs, so that crouching and sneaking
// share one posture. The head hangs on the torso, so 18 against the torso's -24 leaves it tipped
// only 6 degrees forward.
AnimationClip Stooping(AnimationClip clip) {
    return clip.With("bounce", Hold(-0.05f))
        .With("chest", Swing(-0.12f, -0.135f))
        .With("torso", Hold(-24))
        .With("head", Hold(18))
        .With("nearArm", Swing(58, 66))
        .With("farArm", Swing(70, 58))
        .With("wrist", Hold(-35));
}

AnimationClip Airborne(float nearArm, float farArm, float nearLeg, float farLeg, float head) {
    return Loop(0.4f)
        .With("nearArm", Swing(nearArm, nearArm + 10))
        .With("farArm", Swing(farArm, farArm - 10))
        .With("nearLeg", Hold(nearLeg))
        .With("farLeg", Hold(farLeg))
        .With("head", Hold(head));
}

AnimationClip Climb(Playback playback) {
    return AnimationClip{0.5f, playback}
        .With("nearArm", Swing(60, 125))
        .With("farArm", Swing(135, 75))
        .With("nearLeg", Swing(45, 0))
        .With("farLeg", Swing(0, 45))
        .With("head", Hold(10))
        .With("wrist", Hold(-60));
}

/// The body lies along the stroke, turning at the waist so that it stays over its own cell.
AnimationClip Swim() {
    // The arms take turns, one at 165 while the other is at 45. Each leg kicks twice in that time,
    // in opposite phase to the other.
    return Loop(0.9f)
        .With("bounce", Hold(0.15f))
        .With("torso", Hold(-45))
        .With("head", Hold(30))
        .With("nearArm", Swing(165, 45))
        .With("farArm", Swing(45, 165))
        .With("wrist", Hold(-20))
        .With("nearLeg", EachStep(-35, -60))
        .With("farLeg", EachStep(-60, -35));
}

// The arm is drawn back until 0.45, strikes down by 0.75 and returns to its start, so the blow
// lands after 0.27 seconds of Dig's 0.36. `lunge` is how far the torso tips forward at that
// moment.
AnimationClip Strike(float seconds, Playback playback, float lunge) {
    return AnimationClip{seconds, playback}
        .With("nearArm", {{0, 45}, {0.45f, 102}, {0.75f, 28}, {1, 45}})
        .With("wrist", {{0, -55}, {0.45f, -68}, {0.75f, -65}, {1, -55}})
        .With("torso", {{0, -4}, {0.45f, 4}, {0.75f, -lunge}, {1, -4}});
}

AnimationClip PlaceItem() {
    return AnimationClip{0.25f, Playback::Release}
        .With("nearArm", Swing(25, 90))
        .With("wrist", Swing(-20, -70))
        .With("torso", Swing(0, -8));
}

AnimationClip Consume() {
    // Easing::Step switches between whole face indices instead of blending them: 0.15 seconds of
    // chewing, then 0.15 with the mouth shut.
    return Loop(0.3f)
        .With("nearArm", Swing(98, 106))
        .With("wrist", Hold(-85))
        .With("head", Swing(2, -6))
        .With("face", {{0, kFaceChewing}, {0.5f, kFaceShut}}, Easing::Step);
}

AnimationClip Hurt() {
    // The flush fades to 0 by the end, so the figure has its usual colours again when the clip is
    // over.
    return AnimationClip{0.35f, Playback::Release}
        .With("flush", {{0, 1}, {1, 0}})
        .With("face", Hold(kFaceHurt))
        .With("head", {{0, 14}, {1, 0}});
}

AnimationClip Die() {
    // The figure falls to 88 degrees, rebounds to 78 and settles at 84. Torso, head and chest are
    // held at 0 rather than left out, since movements on another layer drive these channels too.
    return AnimationClip{0.6f, Playback::Once}
        .With("figure", {{0, 0}, {0.6f, 88}, {0.8f, 78}, {1, 84}})
        .With("bounce", {{0, 0}, {0.3f, 0.4f}, {0.6f, 0.2f}})
        .With("nearArm", {{0, 20}, {0.4f, 110}, {1, 12}})
        .With("farArm", {{0, 10}, {0.4f, 130}, {1, 25}})
        .With("nearLeg", Hold(4))
        .With("farLeg", Hold(18))
        .With("torso", Hold(0))
        .With("head", Hold(0))
        .With("chest", Hold(0))
        .With("face", Hold(kFaceHurt));
}

/// Played on a layer, it leaves the layer empty.
AnimationClip Nothing() {
    return {0, Playback::Release};
}

Condition Is(std::string_view flag) {
    return Condition::IsSet(std::string(flag));
}

Condition Not(std::string_view flag) {
    return Condition::IsClear(std::string(flag));
}

/// No two of the states' conditions ever hold together.
void AddMovements(Animator& animator) {
    // Each movement can be entered from any state, which saves a transition for every pair. A new
    // one needs conditions that exclude those of all the others.
    const auto add = [&](const std::string& name, AnimationClip clip, std::vector<Condition> conditions) {
        animator.AddState(name, std::move(clip), kMoveLayer);
        animator.AddTransition(Animator::kAny, name, std::move(conditions));
    };
    // Each pair splits at one threshold, so exactly one of the two holds: a speed of exactly 0.05
    // is still. A vertical speed of 0 counts as rising, which keeps Jump through the top of the
    // arc until the speed falls to -0.05.
    const Condition moving = Condition::Above(std::string(kSpeed), kStill);
    const Condition still = Condition::AtMost(std::string(kSpeed), kStill);
    const Condition rising = Condition::Above(std::string(kVerticalSpeed), -kStill);
    const Condition falling = Condition::AtMost(std::string(kVerticalSpeed), -kStill);

    add("Idle", Idle(), {Is(kGround), Not(kCrouch), still});
    add("Walk", Walk(), {Is(kGround), Not(kCrouch), moving});
    add("Crouch", Stooping(Loop(2).With("nearLeg", Hold(-20)).With("farLeg", Hold(26))),
        {Is(kGround), Is(kCrouch), still});
    add("Sneak", Stooping(Stride(0.8f, 28, kSneakingStep)), {Is(kGround), Is(kCrouch), moving});
    // Off the ground a ladder comes before water, and water before jumping and falling. On the
    // ground neither matters, so the figure walks through shallow water.
    add("Climb", Climb(Playback::Loop), {Not(kGround), Is(kLadder), Not(kCrouch)});
    add("Cling", Climb(Playback::Still), {Not(kGround), Is(kLadder), Is(kCrouch)});
    add("Swim", Swim(), {Not(kGround), Not(kLadder), Is(kWater)});
    add("Jump", Airborne(-45, 120, -25, 45, 8), {Not(kGround), Not(kLadder), Not(kWater), rising});
    add("Fall", Airborne(-95, 115, -14, 20, -8), {Not(kGround), Not(kLadder), Not(kWater), falling});
}

void AddActions(Animator& animator) {
    animator.AddState("Dig", Strike(0.36f, Playback::Loop, 9), kDigLayer);
    animator.AddTransition(Animator::kAny, "Dig", {Is(kDigging)});
    // The clip loops, so clearing the flag is what ends it.
    animator.AddTransition("Dig", Animator::kAny, {Not(kDigging)});

    animator.AddState(std::string(kPlaceItem), PlaceItem(), kPlaceLayer);
    animator.AddState(std::string(kAttack), Strike(0.25f, Playback::Release, 16), kAttackLayer);
    // Eating loops and death keeps its last pose, so each shares its layer with an empty state
    // that can replace it.
    animator.AddState(std::string(kConsume), Consume(), kConsumeLayer);
    animator.AddState(std::string(kStopConsuming), Nothing(), kConsumeLayer);
    animator.AddState(std::string(kHurt), Hurt(), kHurtLayer);
    animator.AddState(std::string(kDie), Die(), kDeathLayer);
    animator.AddState(std::string(kRise), Nothing(), kDeathLayer);
}

}  // namespace

void AddTo(Animator& animator) {
    AddMovements(animator);
    AddActions(animator);
    // The eyes are open for about 3.57 seconds and shut for the last 0.13.
    animator.AddState("Blink", Loop(3.7f).With("face", {{0, kFaceOpen}, {0.965f, kFaceShut}}, Easing::Step),
                      kBlinkLayer);
    // With Ground, Ladder and Water clear and no vertical speed, the conditions of Jump would hold
    // and take over from Idle.
    animator.SetBool(kGround, true);
    animator.Play("Idle");
    animator.Play("Blink");
}

}  // namespace brindlecot::CharacterAnimations
