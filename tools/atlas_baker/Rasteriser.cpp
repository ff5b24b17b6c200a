/*
 * Renders single elements of an SVG document through librsvg and cairo. The constructor parses the
 * text once; `DrawSurface` then paints one element on a new surface for each call, which `Draw`
 * turns into plain pixels and `WritePng` saves. Errors from librsvg pass through `ThrowIfSet` and
 * become exceptions.
 */
#include "atlas_baker/Rasteriser.h"

#include <span>
#include <stdexcept>

namespace brindlecot {
namespace {

// Takes ownership of `error`. The message is copied first, since freeing the error frees its text
// too.
void ThrowIfSet(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// Cairo stores colours multiplied by their alpha, and this divides it out, rounding to nearest: at
// alpha 128 a stored 64 becomes (64 * 255 + 64) / 128 = 128. Alpha 0 returns early, as it would
// divide by zero.
atlas_format::Rgba FromCairo(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>((((argb >> shift) & 0xff) * 0xff + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Rasteriser::Rasteriser(const std::string& svg) {
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    ThrowIfSet(error);
}

Bitmap Rasteriser::Draw(const std::string& id, int width, int height) const {
    const Surface surface = DrawSurface(id, width, height);
    // One span can cover all rows because a pixel of this format takes four bytes, which leaves no
    // padding between rows.
    const std::span pixels(
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get())),
        static_cast<std::size_t>(width) * height);
    Bitmap bitmap{width, height};
    bitmap.pixels.reserve(pixels.size());
    for (const std::uint32_t pixel : pixels) bitmap.pixels.push_back(FromCairo(pixel));
    return bitmap;
}

void Rasteriser::WritePng(const std::string& id, int width, int height,
                          const std::filesystem::path& path) const {
    if (cairo_surface_write_to_png(DrawSurface(id, width, height).get(), path.c_str()) !=
        CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
}

Rasteriser::Surface Rasteriser::DrawSurface(const std::string& id, int width, int height) const {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    cairo_t* context = cairo_create(surface.get());
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_layer(handle.get(), context, ("#" + id).c_str(), &viewport, &error);
    // Destroyed before the error is looked at, since nothing else would free the context if
    // `ThrowIfSet` threw.
    cairo_destroy(context);
    ThrowIfSet(error);
    // Cairo asks for a flush before the pixels are read directly, as `Draw` does.
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace brindlecot
