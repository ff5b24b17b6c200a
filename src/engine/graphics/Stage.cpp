/*
 * Paints what the cameras see. For each camera painted, the index yields the renderers near its
 * view, the culling mask drops unwanted layers, and the rest are drawn in order of their sort
 * keys. Both lists are shared by all paints, so a renderer's `Draw` must not start another one.
 */
#include "engine/graphics/Stage.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"

namespace brindlecot {
namespace {

constexpr Colour kEmptyScreen = Colour::Hex(0x2b2438);
/// Covers the draw offset of a moving body, which the index does not know.
constexpr float kViewMargin = 1;

}  // namespace

Stage& GetStage() {
    return GetEngine().GetGraphics().GetStage();
}

Camera* Stage::GetMainCamera() const {
    Camera* main = nullptr;
    for (Camera* camera : cameras) {
        // A camera with a target is never the main one. At equal depth the one added later wins,
        // because of `>=`.
        if (!camera->GetTarget() && (!main || camera->GetDepth() >= main->GetDepth())) main = camera;
    }
    return main;
}

void Stage::PaintTargets(Painter& painter) {
    for (const Camera* camera : cameras) {
        const Texture* target = camera->GetTarget().get();
        if (!target) continue;
        painter.Begin(target, target->GetSize());
        Paint(painter, *camera);
    }
}

void Stage::PaintScreen(Painter& painter) {
    if (const Camera* camera = GetMainCamera()) {
        Paint(painter, *camera);
    } else {
        // Without a main camera nothing else would wipe the previous picture.
        painter.Clear(kEmptyScreen);
    }
}

void Stage::Paint(Painter& painter, const Camera& camera) {
    const View view = camera.GetView();
    index.Find(view.GetWorldRect().Grown(kViewMargin), inView);
    drawList.clear();
    for (const Renderer* renderer : inView) {
        if (camera.GetCullingMask() & MaskOf(renderer->GetObject().GetLayer())) {
            drawList.emplace_back(renderer->GetSortKey(), renderer);
        }
    }
    // Pairs compare by key first, and the serial in the key settles ties between renderers of
    // equal layer and order.
    std::ranges::sort(drawList);
    painter.Clear(camera.GetBackground());
    for (const auto& [key, renderer] : drawList) renderer->Draw(painter, view);
}

}  // namespace brindlecot
