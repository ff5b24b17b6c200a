#pragma once

#include <memory>

#include "engine/graphics/Image.h"
#include "engine/math/Vec2.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace brindlecot {

/// The window and its renderer. Textures share its ownership, so it outlives the last of them.
/// Everything on the graphics card has its colours multiplied by their alpha.
class Display : public std::enable_shared_from_this<Display> {
public:
    enum class Kind { Window, Offscreen };

    /// Throws `AssetError` when there is no display, or no OpenGL.
    Display(Kind kind, Vec2 size);

    SDL_Renderer* GetRenderer() const { return renderer.get(); }
    /// In pixels.
    Vec2 GetSize() const;
    void SetIcon(Image icon);

    /// A texture that can be written and drawn into; the caller destroys it.
    SDL_Texture* CreateTexture(int width, int height);
    static void Write(SDL_Texture* texture, int x, int y, Image image);
    /// The top left pixels of what is being drawn into, opaque. Waits until they are drawn.
    Image Read(int width, int height) const;
    /// Waits until what is being drawn into is drawn, as `Read` does, without allocating.
    void Finish() const;
    void Present();

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        ~VideoSystem();
    };

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
};

}  // namespace brindlecot
