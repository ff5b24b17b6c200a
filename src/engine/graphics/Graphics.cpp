/*
 * Owns the drawing device and paints frames, to the window or to an offscreen texture of the
 * screen's size. A headless screen builds its device at the first painting it needs, and a failure
 * there is remembered, so it is logged once and not tried again. Both ways meet in Paint, which
 * draws the stage's targets, the screen and the overlay, then flushes the batch so that the result
 * can be shown or read.
 */
#include "engine/graphics/Graphics.h"

#include "engine/EngineConfig.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/SpritePages.h"
#include "engine/graphics/Stage.h"
#include "engine/platform/AssetError.h"
#include "engine/platform/Log.h"

namespace brindlecot {

// Members are initialised in this order, so the display exists before the pages and the painter
// that are built from it.
struct Graphics::Device {
    Device(Display::Kind kind, Vec2 size) : display(std::make_shared<Display>(kind, size)) {}

    std::shared_ptr<Display> display;
    SpritePages pages{*display};
    Painter painter{*display, pages};
    std::optional<Texture> offscreen;
};

Graphics::Graphics(const EngineConfig& config)
    : screenSize{static_cast<float>(config.width), static_cast<float>(config.height)},
      hasWindow(!config.headless),
      drawsEveryFrame(config.drawEveryFrame),
      stage(std::make_unique<Stage>()) {
    if (!hasWindow) return;
    device = std::make_unique<Device>(Display::Kind::Window, screenSize);
    device->display->SetIcon(Atlas::GetImage(*Atlas::Get("icon_app")));
}

// Defined here because unique_ptr needs the complete Device and Stage to delete them.
Graphics::~Graphics() = default;

Image Graphics::Capture(Interface interface) {
    if (!PaintOffscreen(interface)) return {};
    Image image = device->display->Read(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
    // Read takes from the current target, so the window becomes the target again only after it.
    device->painter.Begin(nullptr, screenSize);
    return image;
}

void Graphics::DrawFrame() {
    if (hasWindow) {
        screenSize = device->display->GetSize();
        Paint(nullptr, Interface::Shown);
        device->display->Present();
    } else if (drawsEveryFrame && PaintOffscreen(Interface::Shown)) {
        // Waits for the frame, as showing it would.
        device->display->Finish();
    }
}

bool Graphics::PaintOffscreen(Interface interface) {
    if (cannotDraw) return false;
    try {
        if (!device) device = std::make_unique<Device>(Display::Kind::Offscreen, Vec2{1, 1});
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
        cannotDraw = true;
        return false;
    }
    if (!device->offscreen || device->offscreen->GetSize() != screenSize) {
        device->offscreen.emplace(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
    }
    Paint(&*device->offscreen, interface);
    return true;
}

void Graphics::Paint(const Texture* target, Interface interface) {
    Painter& painter = device->painter;
    stage->PaintTargets(painter);
    // Set after the stage's targets, so that the screen does not land in whichever target was
    // bound last.
    painter.Begin(target, screenSize);
    stage->PaintScreen(painter);
    if (overlay && interface == Interface::Shown) overlay(painter);
    painter.Flush();
}

}  // namespace brindlecot
