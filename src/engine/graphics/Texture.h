#pragma once

#include <memory>

#include "engine/graphics/Image.h"
#include "engine/math/Vec2.h"

struct SDL_Texture;

namespace brindlecot {

class Display;

/// A picture that a `Painter` can draw. It goes to the graphics card when it is first drawn, so making one
/// needs no window.
class Texture {
public:
    explicit Texture(Image image);
    /// A blank texture to be drawn into, as by a camera.
    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// In pixels.
    Vec2 GetSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    /// The texture on the graphics card, made at the first call.
    SDL_Texture* Upload(Display& target) const;

private:
    int width;
    int height;
    /// Held only until the upload.
    mutable Image pending;
    mutable std::shared_ptr<Display> display;
    mutable SDL_Texture* native = nullptr;
};

}  // namespace brindlecot
