#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace brindlecot {

class Animator;
class SpriteRenderer;
struct ItemBase;
struct SkinBase;

/// The player's jointed figure, facing right. A skin changes only its pictures, so whatever hangs on a joint
/// stays there.
class CharacterRig final : public Component {
public:
    /// The animator gets a channel for each joint.
    explicit CharacterRig(Animator& animator) : animator(animator) {}

    void Wear(const SkinBase& skin);

    /// Tools and weapons are held by their grip at full size, other things at half size.
    void Hold(const ItemBase& item);

    /// Where effects belong: the hand that holds the item, and the mouth.
    SceneObject& GetToolHolder() const { return *toolHolder; }
    SceneObject& GetMouth() const { return *mouth; }

private:
    struct Part {
        SpriteRenderer* renderer;
        /// Follows the skin's prefix in the name of its sprite; empty for what no skin changes.
        std::string_view suffix;
        /// The limbs on the far side are a little darker.
        float shade;
    };

    void OnCreate() override;
    SpriteRenderer& AddPart(SceneObject& joint, std::string_view suffix, float shade = 1);
    void BindPosture(SceneObject& figure, SceneObject& torso);
    void BindFace(SpriteRenderer& face);
    void Flush(float amount);
    void LightUp();

    Animator& animator;
    /// Back to front.
    std::vector<Part> parts;
    SpriteRenderer* toolSpriteRend = nullptr;
    SceneObject* toolHolder = nullptr;
    SceneObject* mouth = nullptr;
};

}  // namespace brindlecot
