#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/graphics/RendererIndex.h"
#include "engine/graphics/TileShading.h"
#include "engine/scene/Handle.h"

namespace brindlecot {

class Camera;
class Painter;

/// The active cameras and renderers of every loaded scene.
class Stage {
public:
    /// Without one, tiles are fully lit.
    Handle<ITileLight> tileLight;
    /// Without one, tiles are not faded.
    Handle<ITileFading> tileFading;

    void Add(Camera& camera) { cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(cameras, &camera); }
    Camera* GetMainCamera() const;

    RendererIndex& GetIndex() { return index; }
    std::uint32_t TakeSerial() { return ++lastSerial; }

    /// Paints each camera that has a target into it.
    void PaintTargets(Painter& painter);
    /// Paints the main camera's view into whatever the painter has begun.
    void PaintScreen(Painter& painter);

private:
    void Paint(Painter& painter, const Camera& camera);

    std::vector<Camera*> cameras;
    RendererIndex index;
    std::uint32_t lastSerial = 0;

    // Kept so that a frame allocates nothing.
    std::vector<const Renderer*> inView;
    std::vector<std::pair<std::uint64_t, const Renderer*>> drawList;
};

Stage& GetStage();

}  // namespace brindlecot
