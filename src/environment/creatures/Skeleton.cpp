/*
 * Builds a jointed creature with a sword out of sprites and fills in the MobTemplate that
 * describes it. BuildFigure lays out the joints, collects their renderers in a Figure, and binds
 * the channels drop, hurt and fade to functions that move or tint those parts. AddMovement and
 * AddReactions then add the states, whose clips drive joints and channels by name, so a name must
 * read the same in both places.
 */
#include "environment/creatures/Skeleton.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/SpriteRenderer.h"

namespace brindlecot {

namespace {

// Behind the player, who is on the same sorting layer.
constexpr int kSortingOrder = -1;
// Resting height of the hips, below the object's origin. The drop channel counts down from it, so
// a drop of 0.5 puts the hips at -0.86.
constexpr float kHipHeight = -0.36f;
constexpr Colour kHurtColour = Colour::Hex(0xff6a5c);

enum AnimationLayer { kMovement, kArms, kHurt, kDeath };

class Figure {
public:
    explicit Figure(Animator& animator) : animator(animator) {}

    /// Parts shown later are drawn in front.
    SceneObject& Show(SceneObject& joint, const Sprite* sprite) {
        parts.emplace_back(
            joint.AddComponent<SpriteRenderer>(sprite, SortingLayer::Character, kSortingOrder));
        return joint;
    }

    SceneObject& Limb(SceneObject& parent, const char* name, Vec2 position, std::string_view sprite) {
        return Show(animator.AddJoint(parent, name, position), Atlas::Get(sprite));
    }

    LightController::BodyParts parts;

private:
    Animator& animator;
};

// With Ground clear the figure leaps; with it set, it walks above a Speed of 0.1 and idles at or
// below that. The conditions exclude one another, so the order of the transitions does not matter.
void AddMovement(Animator& animator) {
    animator.AddState("Idle", AnimationClip{2.4f, Playback::Loop}
                                  .With("head", {{0, -4}, {0.5f, 5}, {1, -4}})
                                  .With("swordArm", {{0, 15}, {0.5f, 22}, {1, 15}}));
    animator.AddState("Walk", AnimationClip{0.6f, Playback::Loop}
                                  .With("nearLeg", {{0, 32}, {0.5f, -32}, {1, 32}})
                                  .With("farLeg", {{0, -32}, {0.5f, 32}, {1, -32}})
                                  .With("farArm", {{0, 65}, {0.5f, 85}, {1, 65}})
                                  .With("swordArm", {{0, 55}, {0.5f, 35}, {1, 55}})
                                  .With("head", {{0, 4}, {0.25f, -5}, {0.5f, 4}, {0.75f, -5}, {1, 4}})
                                  .With("body", {{0, -5}, {1, -5}}));
    animator.AddState("Leap", AnimationClip{0.15f}
                                  .With("nearLeg", {{0, 45}})
                                  .With("farLeg", {{0, -25}})
                                  .With("farArm", {{0, 120}})
                                  .With("swordArm", {{0, 80}}));

    const Condition grounded = Condition::IsSet("Ground");
    animator.AddTransition(Animator::kAny, "Leap", {Condition::IsClear("Ground")});
    animator.AddTransition(Animator::kAny, "Walk", {grounded, Condition::Above("Speed", 0.1f)});
    animator.AddTransition(Animator::kAny, "Idle", {grounded, Condition::AtMost("Speed", 0.1f)});
    animator.Play("Idle");
}

void AddReactions(Animator& animator) {
    animator.AddState(
        "SkeletonSwingAttack",
        AnimationClip{0.4f, Playback::Release}.With("swordArm", {{0, 165}, {0.35f, 10}, {1, 45}}), kArms);
    animator.AddState("Startled",
                      AnimationClip{0.45f, Playback::Release}.With("head", {{0, 0}, {0.3f, 22}, {1, 0}}),
                      kArms);
    animator.AddState(
        "Puzzled",
        AnimationClip{1.2f, Playback::Release}.With("head", {{0, 0}, {0.3f, -20}, {0.7f, 18}, {1, 0}}),
        kArms);
    animator.AddState("Hurt", AnimationClip{0.3f, Playback::Release}.With("hurt", {{0, 1}, {1, 0}}), kHurt);
    // Fading starts at 0.6, when the other tracks have reached their last keys, so the figure lies
    // still before it vanishes.
    animator.AddState("Collapse",
                      AnimationClip{1}
                          .With("drop", {{0, 0}, {0.3f, 0.5f}})
                          .With("body", {{0, 0}, {0.35f, 85}})
                          .With("nearLeg", {{0, 0}, {0.3f, 100}})
                          .With("farLeg", {{0, 0}, {0.3f, 80}})
                          .With("head", {{0.2f, 0}, {0.5f, -40}})
                          .With("fade", {{0.6f, 0}, {1, 1}}),
                      kDeath);

    animator.AddTransition(Animator::kAny, "Startled", {Condition::IsSet("FoundPlayer")});
    animator.AddTransition(Animator::kAny, "Puzzled", {Condition::IsSet("LostPlayer")});
    animator.AddTransition(Animator::kAny, "Collapse", {Condition::IsSet("MobDead")}, 0);
}

// Parts are shown from back to front: far arm, far leg, near leg, body, head, weapon and last the
// sword arm. Arms and head hang on the body and tilt with it, while the legs hang on the hips and
// do not.
LightController::BodyParts BuildFigure(SceneObject& object, Animator& animator, const Sprite* weapon) {
    Figure figure(animator);
    SceneObject& hips = object.CreateChild("Hips", {0, kHipHeight});
    SceneObject& body = animator.AddJoint(hips, "body", {});
    figure.Limb(body, "farArm", {0.12f, 0.47f}, "mob_skeleton_arm");
    figure.Limb(hips, "farLeg", {0.09f, 0}, "mob_skeleton_leg");
    figure.Limb(hips, "nearLeg", {-0.1f, 0}, "mob_skeleton_leg");
    figure.Show(body, Atlas::Get("mob_skeleton_body"));
    figure.Limb(body, "head", {0.01f, 0.58f}, "mob_skeleton_head");

    // Limb would show the arm before the weapon. The joint is therefore made first and its sprite
    // shown last, which puts the arm in front.
    SceneObject& swordArm = animator.AddJoint(body, "swordArm", {-0.1f, 0.47f});
    SceneObject& weaponHolder = figure.Show(swordArm.CreateChild("Weapon", {0.3f, -0.42f}), weapon);
    weaponHolder.SetRotation(-40);
    weaponHolder.SetScale({0.75f, 0.75f});
    figure.Show(swordArm, Atlas::Get("mob_skeleton_arm"));

    // Captures the scene object, not a local, so the reference outlasts this function for as long
    // as the hips exist.
    animator.Bind("drop", [&hips](float cells) { hips.SetLocalPosition({0, kHipHeight - cells}); });
    // Copies the list, since figure is gone by the time this runs. It must come after the last
    // Show, or later parts would keep their colour. An amount of 1 gives full kHurtColour, 0 plain
    // white.
    animator.Bind("hurt", [parts = figure.parts](float amount) {
        for (const auto& part : parts) part->SetColour(Lerp(kWhite, kHurtColour, amount));
    });
    animator.Bind("fade", [parts = figure.parts](float amount) {
        for (const auto& part : parts) part->SetTransparency(1 - amount);
    });
    AddMovement(animator);
    AddReactions(animator);
    return figure.parts;
}

}  // namespace

// Fields left out keep the defaults of MobTemplate, such as 10 health and burning in sunlight. The
// initialisers must stay in the order in which MobTemplate declares them.
const MobTemplate kSkeleton{.name = "Skeleton",
                            .voice = "skeleton",
                            .buildFigure = BuildFigure,
                            .weapon = "Stone Sword",
                            .m_MaxSpeed = 2.6f,
                            .m_JumpForce = 1080};

}  // namespace brindlecot
