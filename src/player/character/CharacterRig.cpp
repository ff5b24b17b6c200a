/*
 * Builds the player's figure from nested joints that the animator moves, and hangs sprite
 * renderers on them. OnCreate does this once and has to run before Wear, Hold or the getters,
 * which use what it made. The list of parts ties it together: Wear finds sprites by its suffixes,
 * Flush colours by its shades, and LightUp passes its renderers to LightController, which must
 * already exist.
 */
#include "player/character/CharacterRig.h"

#include "core/definitions/ItemBase.h"
#include "core/definitions/SkinBase.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "environment/LightController.h"

namespace brindlecot {
namespace {

// Each joint's place on its parent, in cells.
constexpr Vec2 kSoles{0, -1.015f};
constexpr Vec2 kFarHip{0.07f, 0.56f};
constexpr Vec2 kNearHip{-0.09f, 0.56f};
constexpr Vec2 kWaist{0, 0.53f};
constexpr Vec2 kNeck{0, 0.56f};
constexpr Vec2 kFarShoulder{0.1f, 0.45f};
constexpr Vec2 kNearShoulder{-0.06f, 0.45f};
constexpr Vec2 kWrist{0, -0.37f};
constexpr Vec2 kLips{0.2f, 0.15f};

/// From the hand to the middle of the picture that it holds; a tool's grip is at its lower left.
constexpr Vec2 kToolCentre{0.27f, 0.27f};
constexpr Vec2 kItemCentre{0.16f, 0.06f};
constexpr float kItemScale = 0.5f;

constexpr float kFarSideShade = 0.82f;
constexpr Colour kHurtTint{1, 0.3f, 0.3f, 1};

/// By the value of the channel "face".
constexpr std::array kFaces{"skin_face", "skin_face_shut", "skin_face_chewing", "skin_face_hurt"};

}  // namespace

void CharacterRig::OnCreate() {
    // The joint sits at the soles, so a turn of the whole figure, as in dying, tips it over its
    // feet.
    SceneObject& figure = animator.AddJoint(GetObject(), "figure", kSoles);
    SceneObject& torso = animator.AddJoint(figure, "torso", kWaist);
    SceneObject& head = animator.AddJoint(torso, "head", kNeck);
    SceneObject& nearArm = animator.AddJoint(torso, "nearArm", kNearShoulder);
    toolHolder = &animator.AddJoint(nearArm, "wrist", kWrist);
    mouth = &head.CreateChild("mouth", kLips);

    // The order of the AddPart calls is the order of drawing. The far arm gets 0, the held item 6
    // and the near arm 7, so that the arm covers the item.
    AddPart(animator.AddJoint(torso, "farArm", kFarShoulder), "_arm", kFarSideShade);
    AddPart(animator.AddJoint(figure, "farLeg", kFarHip), "_leg", kFarSideShade);
    AddPart(animator.AddJoint(figure, "nearLeg", kNearHip), "_leg");
    AddPart(torso, "_torso");
    AddPart(head, "_head");
    BindFace(AddPart(head, {}));
    toolSpriteRend = &AddPart(toolHolder->CreateChild("item"), {});
    AddPart(nearArm, "_arm");

    BindPosture(figure, torso);
    animator.Bind("flush", [this](float amount) { Flush(amount); });
    // Comes last, because it hands over the renderers that are in the list at this moment.
    LightUp();
}

void CharacterRig::Wear(const SkinBase& skin) {
    for (const Part& part : parts) {
        // The face and the held item have no suffix: their sprites come from BindFace and Hold,
        // and a change of skin must leave them alone.
        if (!part.suffix.empty())
            part.renderer->SetSprite(Atlas::Get(skin.spritePrefix + std::string(part.suffix)));
    }
}

void CharacterRig::Hold(const ItemBase& item) {
    const bool isTool = item.IsToolOrWeapon();
    SceneObject& picture = toolSpriteRend->GetObject();
    picture.SetScale(Vec2{1, 1} * (isTool ? 1 : kItemScale));
    picture.SetLocalPosition(isTool ? kToolCentre : kItemCentre);
    toolSpriteRend->SetSprite(item.itemSprite);
}

SpriteRenderer& CharacterRig::AddPart(SceneObject& joint, std::string_view suffix, float shade) {
    // The size is read before the part is added, so the first part gets 0 and each later one lies
    // in front.
    auto& renderer =
        joint.AddComponent<SpriteRenderer>(nullptr, SortingLayer::Character, static_cast<int>(parts.size()));
    parts.push_back({&renderer, suffix, shade});
    return renderer;
}

void CharacterRig::BindPosture(SceneObject& figure, SceneObject& torso) {
    // Both heights are added to the joint's resting place, not to its current one, so they do not
    // pile up: a bounce of -0.07 puts the figure at -1.085.
    animator.Bind("bounce", [&figure](float height) { figure.SetLocalPosition(kSoles + Vec2{0, height}); });
    animator.Bind("chest", [&torso](float height) { torso.SetLocalPosition(kWaist + Vec2{0, height}); });
}

void CharacterRig::BindFace(SpriteRenderer& face) {
    // The curve's value is rounded to the nearest index, and at() throws for one outside 0 to 3.
    animator.Bind("face",
                  [&face](float index) { face.SetSprite(Atlas::Get(kFaces.at(std::lround(index)))); });
}

void CharacterRig::Flush(float amount) {
    for (const Part& part : parts) {
        // Half a flush gives green 0.65, and 0.53 on a far limb with its shade of 0.82. Alpha is
        // set afterwards, so the shade cannot make a limb see-through.
        part.renderer->SetColour((Lerp(kWhite, kHurtTint, amount) * part.shade).WithAlpha(1));
    }
}

void CharacterRig::LightUp() {
    LightController::BodyParts renderers;
    for (const Part& part : parts) renderers.emplace_back(part.renderer);
    LightController::instance->SetPlayerBody(GetObject(), std::move(renderers));
}

}  // namespace brindlecot
