/*
 * Renders a second camera's view of the world into a square texture and shows it in a framed
 * picture near the finger. OnCreate builds both once and leaves them off. Each activation fits
 * them to the screen, moves the object, and its camera with it, to the spot, and then places the
 * picture.
 */
#include "player/camera/ZoomCamera.h"

#include "core/CanvasOrder.h"
#include "core/Layers.h"
#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/Widgets.h"

namespace brindlecot {
namespace {

/// The picture is this share of the screen's width, and larger on a narrow screen.
constexpr float kWidthShare = 0.1f;
constexpr float kNarrowScreen = 1000;
constexpr float kNarrowScreenFactor = 2.5f;

// Shares of the screen's height.
constexpr float verticalOffset = 1 / 7.0f;
constexpr float kTopBand = 1 / 4.5f;

/// Below the finger the picture has the hand to clear as well; in pixels.
constexpr float kHandClearance = 50;
constexpr float kFrameWidth = 8;
constexpr float kViewSize = 0.75f;

}  // namespace

void ZoomCamera::OnCreate() {
    magnifyCamera = &GetObject().AddComponent<Camera>();
    magnifyCamera->SetOrthographicSize(kViewSize);
    lens = &GetObject().AddComponent<Canvas>(CanvasOrder::kWorldOverlay).Add<Picture>("ui_panel");
    lens->SetId("magnifier");
    renderImage = &lens->Add<Picture>(Place::Fill(kFrameWidth));
    DeactivateZoomCam();
}

void ZoomCamera::ActivateZoomCam(Vec2 cameraPos, Vec2 worldPos, int layer) {
    const Vec2 screen = GetEngine().GetGraphics().GetScreenSize();
    FitTo(screen);
    GetObject().SetPosition(worldPos);
    magnifyCamera->SetCullingMask(MaskOf(layer) | MaskOf(kOverlayLayer));
    magnifyCamera->SetEnabled(true);

    const float gap = screen.y * verticalOffset;
    // Screen y grows downwards. On a screen 900 pixels high the band ends at 200 and the gap is
    // about 129: a finger at 500 gets the picture centred at 371, one at 150 gets it below, at
    // about 329.
    const float shift = cameraPos.y < screen.y * kTopBand ? gap + kHandClearance : -gap;
    lens->SetVisible(true);
    lens->CentreOn(GetEngine().GetWidgets().ToUnits(cameraPos + Vec2{0, shift}));
}

void ZoomCamera::DeactivateZoomCam() {
    magnifyCamera->SetEnabled(false);
    lens->SetVisible(false);
}

void ZoomCamera::FitTo(Vec2 screen) {
    const float share = screen.x < kNarrowScreen ? kWidthShare * kNarrowScreenFactor : kWidthShare;
    // A screen 800 wide gives 200 pixels, one 1920 wide gives 192. The lower bound of 1 avoids a
    // texture without pixels.
    const float side = std::max(std::round(screen.x * share), 1.0f);
    const Vec2 size{side, side};
    // The frame is added after the conversion, in widget units, to match the inset that OnCreate
    // gave the picture inside.
    lens->SetSize(GetEngine().GetWidgets().ToUnits(size) + Vec2{kFrameWidth, kFrameWidth} * 2);
    // A new texture is made only when the side changes, so repeated activations reuse the old one.
    if (magnifyCamera->GetTarget() && magnifyCamera->GetTarget()->GetSize() == size) return;

    magnifyCamera->SetTarget(std::make_shared<Texture>(static_cast<int>(side), static_cast<int>(side)));
    renderImage->SetTexture(magnifyCamera->GetTarget());
}

}  // namespace brindlecot
