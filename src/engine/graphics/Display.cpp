/*
 * Opens an SDL window, shown or offscreen, with its renderer, and moves pixels between main memory
 * and the graphics card. The constructor goes step by step, video subsystem, window, renderer, and
 * throws at the first that fails. Textures get a blend mode that expects premultiplied colours,
 * and Write converts plain pixels to match. Read and Finish act on whatever target the renderer
 * has at that moment, so the caller has to choose it first.
 */
#include "engine/graphics/Display.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/platform/AssetError.h"

namespace brindlecot {
namespace {

constexpr const char* kTitle = "Brindlecot";
constexpr int kMinWidth = 480;
constexpr int kMinHeight = 270;
constexpr int kOpaque = 255;

[[noreturn]] void Fail(std::string_view fault) {
    throw AssetError("cannot open the window", fault);
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Gives source + destination * (1 - source alpha), for colour and alpha alike. The source is not
// multiplied by its alpha again, as its colours already carry it.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

int PitchOf(const Image& image) {
    return image.GetWidth() * static_cast<int>(sizeof(Pixel));
}

}  // namespace

Display::VideoSystem::VideoSystem(Kind kind) {
    if (kind == Kind::Offscreen) {
        // The override priority wins even over a driver set in the environment, which a plain hint
        // would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!IsSet("SDL_VIDEODRIVER")) {
        // Left to itself SDL would fall back on a window that nobody can see.
        const std::string drivers =
            std::string(IsSet("DISPLAY") ? "x11," : "") + (IsSet("WAYLAND_DISPLAY") ? "wayland" : "");
        if (drivers.empty()) Fail("there is no display");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(fmt::format("there is no display ({})", SDL_GetError()));
}

Display::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Members are destroyed in reverse order of declaration: renderer, then window, then the video
// subsystem they both need. A throw halfway releases just the parts already built.
Display::Display(Kind kind, Vec2 size)
    : video(kind), window(nullptr, SDL_DestroyWindow), renderer(nullptr, SDL_DestroyRenderer) {
    const bool isShown = kind == Kind::Window;
    window.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(size.x), static_cast<int>(size.y),
                                  SDL_WINDOW_OPENGL | (isShown ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN)));
    if (!window) Fail(SDL_GetError());
    if (isShown) SDL_SetWindowMinimumSize(window.get(), kMinWidth, kMinHeight);
    renderer.reset(SDL_CreateRenderer(window.get(), -1,
                                      SDL_RENDERER_ACCELERATED | (isShown ? SDL_RENDERER_PRESENTVSYNC : 0)));
    if (!renderer) Fail(SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend());
}

Vec2 Display::GetSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Display::SetIcon(Image icon) {
    // The surface borrows the icon's pixels instead of copying them, so it has to be freed before
    // the icon goes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.GetPixels().data(), icon.GetWidth(), icon.GetHeight(), 0, PitchOf(icon), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

SDL_Texture* Display::CreateTexture(int width, int height) {
    // SDL refuses a texture with an empty side, so a zero becomes one pixel.
    SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                             std::max(width, 1), std::max(height, 1));
    SDL_SetTextureBlendMode(texture, PremultipliedBlend());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void Display::Write(SDL_Texture* texture, int x, int y, Image image) {
    for (Pixel& pixel : image.GetPixels()) {
        if (pixel.a == kOpaque) continue;
        const auto scale = [&](int channel) {
            // Half the divisor is added to round to nearest: 200 at alpha 128 gives (25600 + 127)
            // / 255 = 100. Opaque pixels would come out unchanged, so they are skipped above.
            return static_cast<std::uint8_t>((channel * pixel.a + kOpaque / 2) / kOpaque);
        };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
    const SDL_Rect area{x, y, image.GetWidth(), image.GetHeight()};
    SDL_UpdateTexture(texture, &area, image.GetPixels().data(), PitchOf(image));
}

Image Display::Read(int width, int height) const {
    Image image(width, height);
    const SDL_Rect area{0, 0, width, height};
    if (SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, image.GetPixels().data(),
                             PitchOf(image)) != 0) {
        return {};
    }
    for (Pixel& pixel : image.GetPixels()) pixel.a = kOpaque;
    return image;
}

void Display::Finish() const {
    Pixel pixel;
    const SDL_Rect area{0, 0, 1, 1};
    // Reading even one pixel back makes SDL run its queued commands and wait for the result; the
    // pixel itself is dropped.
    SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

void Display::Present() {
    SDL_RenderPresent(renderer.get());
}

}  // namespace brindlecot

// GCC and Clang tell of the address sanitizer in different ways.
#if defined(__SANITIZE_ADDRESS__)
#define BRINDLECOT_CHECKS_ADDRESSES
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRINDLECOT_CHECKS_ADDRESSES
#endif
#endif

#ifdef BRINDLECOT_CHECKS_ADDRESSES
// Once the OpenGL driver is unloaded, what its globals held looks like a leak of ours.
extern "C" int dlclose(void* /*library*/) noexcept {
    // Zero reports success, so callers carry on while the library stays loaded.
    return 0;
}
#endif
