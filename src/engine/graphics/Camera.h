#pragma once

#include <memory>

#include "engine/graphics/View.h"
#include "engine/math/Colour.h"
#include "engine/scene/SceneObject.h"

namespace brindlecot {

class Texture;

/// An orthographic view centred on its object. It draws while it is active: into its target when it has one,
/// else onto the screen, where the camera of the greatest depth hides the others.
class Camera final : public Component {
public:
    /// The camera that the screen shows, or null.
    static Camera* GetMain();

    /// Half the height of the view, in cells.
    float GetOrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }

    /// Among equals the one enabled last wins.
    int GetDepth() const { return depth; }
    void SetDepth(int value) { depth = value; }

    /// The object layers it draws.
    LayerMask GetCullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask mask) { cullingMask = mask; }

    Colour GetBackground() const { return background; }
    void SetBackground(Colour colour) { background = colour; }

    /// Null is the screen.
    const std::shared_ptr<Texture>& GetTarget() const { return target; }
    void SetTarget(std::shared_ptr<Texture> texture) { target = std::move(texture); }

    View GetView() const;
    /// Screen points are pixels from the top left.
    Vec2 ScreenToWorld(Vec2 pixel) const { return GetView().ToWorld(pixel); }
    Vec2 WorldToScreen(Vec2 point) const { return GetView().ToPixels(point); }

private:
    void OnEnable() override;
    void OnDisable() override;

    float orthographicSize = 5;
    int depth = 0;
    LayerMask cullingMask = kAllLayers;
    Colour background = Colour::Hex(0x6fb7e6);
    std::shared_ptr<Texture> target;
};

}  // namespace brindlecot
