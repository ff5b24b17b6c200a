#pragma once

#include <librsvg/rsvg.h>

#include <filesystem>
#include <memory>
#include <string>

#include "atlas_baker/Bitmap.h"

namespace brindlecot {

/// Draws elements of one SVG document. Not to be shared between threads. Throws `std::runtime_error`.
class Rasteriser {
public:
    explicit Rasteriser(const std::string& svg);

    Bitmap Draw(const std::string& id, int width, int height) const;
    void WritePng(const std::string& id, int width, int height, const std::filesystem::path& path) const;

private:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

    Surface DrawSurface(const std::string& id, int width, int height) const;

    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
};

}  // namespace brindlecot
