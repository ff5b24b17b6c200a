/*
 * Delays making the SDL texture until the first upload and destroys it with the object.
 */
#include "engine/graphics/Texture.h"

#include <SDL.h>

#include <utility>

#include "engine/graphics/Display.h"

namespace brindlecot {

Texture::Texture(Image image)
    : width(image.GetWidth()), height(image.GetHeight()), pending(std::move(image)) {}

Texture::Texture(int width, int height) : width(width), height(height) {}

Texture::~Texture() {
    if (native) SDL_DestroyTexture(native);
}

SDL_Texture* Texture::Upload(Display& target) const {
    if (display) return native;
    // Holding the display keeps it alive until the destructor has destroyed the native texture,
    // since members are released after its body.
    display = target.shared_from_this();
    native = target.CreateTexture(width, height);
    if (!pending.IsEmpty()) Display::Write(native, 0, 0, std::exchange(pending, {}));
    return native;
}

}  // namespace brindlecot
