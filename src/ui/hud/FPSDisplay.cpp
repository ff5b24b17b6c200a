/*
 * Blends each frame's unscaled duration into a running average, so changes of the time scale do
 * not distort the reading.
 */
#include "ui/hud/FPSDisplay.h"

#include "core/CanvasOrder.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widgets.h"

namespace brindlecot {

namespace {

constexpr float kSmoothing = 0.1f;
constexpr TextStyle kStyle{
    .size = Theme::kReferenceHeight * 2 / 100, .colour = {1, 0, 0, 1}, .align = TextAlign::Left, .top = true};

}  // namespace

void FPSDisplay::OnCreate() {
    label = &GetObject().AddComponent<Canvas>(CanvasOrder::kMessages).Add<Label>(Place::Fill(), "", kStyle);
    label->SetId("fps");
    Request(Call::Frame);
}

void FPSDisplay::OnFrame() {
    // The average starts at 0 and needs some frames to settle: at a steady 20 ms it reads 2 ms,
    // then 3.8 ms.
    deltaTime = Lerp(deltaTime, GetEngine().GetClock().GetUnscaledDelta(), kSmoothing);
    label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

}  // namespace brindlecot
