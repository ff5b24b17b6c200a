#pragma once

#include <functional>
#include <memory>

#include "engine/graphics/Image.h"
#include "engine/math/Vec2.h"

namespace brindlecot {

class Painter;
class Stage;
class Texture;
struct EngineConfig;

/// The screen: the main camera's view with the interface over it. A headless one draws nothing, and sets
/// nothing up for drawing, until a picture is asked for.
class Graphics {
public:
    enum class Interface { Shown, Hidden };

    /// Unless headless, opens a resizable window; throws `AssetError` when there is no display.
    explicit Graphics(const EngineConfig& config);
    ~Graphics();

    bool HasWindow() const { return hasWindow; }

    /// In pixels; follows the window from frame to frame.
    Vec2 GetScreenSize() const { return screenSize; }
    /// Resizes a headless screen.
    void SetScreenSize(Vec2 size) { screenSize = size; }

    /// Sets what paints the interface over the camera's view.
    void SetOverlay(std::function<void(Painter&)> paint) { overlay = std::move(paint); }

    /// The screen as it would be drawn now. Empty when this machine cannot draw at all.
    Image Capture(Interface interface = Interface::Shown);

    /// The engine's call, once a frame.
    void DrawFrame();

    /// The cameras and everything they can see.
    Stage& GetStage() { return *stage; }

private:
    struct Device;

    /// Paints into a texture, opening an offscreen device when there is none; false when that fails.
    bool PaintOffscreen(Interface interface);
    void Paint(const Texture* target, Interface interface);

    Vec2 screenSize;
    bool hasWindow;
    bool drawsEveryFrame;
    bool cannotDraw = false;
    std::function<void(Painter&)> overlay;
    std::unique_ptr<Device> device;
    std::unique_ptr<Stage> stage;
};

}  // namespace brindlecot
