#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/Image.h"
#include "engine/math/Vec2.h"

namespace brindlecot {

class Painter;
class Stage;

/// The screen. A frame is the cameras' views in order of depth, then the overlay.
/// Until `OpenWindow` it is headless: nothing is drawn, and nothing is set up for drawing, unless asked for.
class Graphics {
public:
    enum class Interface { Shown, Hidden };

    Graphics();
    ~Graphics();

    /// Opens a resizable window of the screen's size. Throws `AssetError` when there is no display.
    void OpenWindow(const std::string& title);
    bool HasWindow() const { return hasWindow; }

    /// In pixels; follows the window from frame to frame.
    Vec2 GetScreenSize() const { return screenSize; }
    void SetScreenSize(Vec2 size);
    /// Makes a headless screen draw every frame, as a window does.
    void SetDrawsEveryFrame(bool draws) { drawsEveryFrame = draws; }

    /// Sets what paints the interface over the cameras' views.
    void SetOverlay(std::function<void(Painter&)> paint) { overlay = std::move(paint); }

    /// The screen as it would be drawn now. Empty when this machine cannot draw at all.
    Image Capture(Interface interface = Interface::Shown);

    /// The engine's call, once a frame.
    void DrawFrame();

    /// The cameras and everything they can see.
    Stage& GetStage() { return *stage; }

private:
    struct Device;

    void Paint(bool toWindow, Interface interface);

    Vec2 screenSize{1280, 720};
    bool hasWindow = false;
    bool drawsEveryFrame = false;
    std::function<void(Painter&)> overlay;
    std::unique_ptr<Device> device;
    std::unique_ptr<Stage> stage;
};

}  // namespace brindlecot
