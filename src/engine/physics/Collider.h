#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/SceneObject.h"

namespace brindlecot {

class ColliderIndex;
class RigidBody;

/// A shape that queries find and bodies meet. It follows its object's position, rotation, scale and layer,
/// and belongs to the RigidBody on that object or its nearest ancestor; without one it stands still.
///
///     object.AddComponent<Collider>(Shape::Box());
///     object.AddComponent<Collider>(Shape::Outline(sprite), Collider::Kind::Trigger);
class Collider final : public Component {
public:
    /// A trigger reports contacts but stops nothing.
    enum class Kind : std::uint8_t { Solid, Trigger };

    explicit Collider(Shape shape, Kind kind = Kind::Solid, Vec2 offset = {})
        : shape(std::move(shape)), offset(offset), trigger(kind == Kind::Trigger) {}

    void SetShape(Shape value);

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);

    /// In the world.
    Rect GetBounds();

    /// Null for a collider that stands still.
    RigidBody* GetBody();

private:
    friend class ColliderIndex;
    friend class ContactRules;
    friend class ContactTracker;
    friend class Physics;
    friend class RigidBody;
    friend class Solver;

    static constexpr int kNotQueued = -1;

    /// Takes the shape's points into the world.
    struct Placement {
        Vec2 origin;
        Vec2 right;
        Vec2 up;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { Invalidate(); }

    void Invalidate();
    void Reshape();

    /// Catches up with the object and the body. True when the solver's copy of the shape is out of date.
    [[nodiscard]] bool Place();
    Convex InWorld(const Convex& piece) const;
    bool Touches(const Convex& area, float margin = 0) const;
    bool Touches(const Collider& other, float margin) const;

    Shape shape;
    Vec2 offset;  ///< In the object's own space.
    Placement placement;
    Vec2 offsetFromBody;
    Rect bounds;
    RigidBody* body = nullptr;
    ColliderIndex* index = nullptr;
    /// Orders contacts the same way in every run.
    std::uint32_t serial = 0;
    /// The contact pass at which this collider's contacts end, unless that pass finds them again: from this
    /// collider if it was stirred as well, otherwise only from the other party.
    std::uint32_t doubtedInPass = 0;
    int placeInQueue = kNotQueued;
    std::uint8_t layer = 0;
    bool trigger;
    bool reshaped = true;
};

}  // namespace brindlecot
