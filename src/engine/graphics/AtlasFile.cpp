/*
 * Loads every sprite's description on construction and keeps the stream open, so that pixels can
 * be fetched later by seeking. Running totals of run counts turn a sprite's index into a file
 * position.
 */
#include "engine/graphics/AtlasFile.h"

#include <bit>

#include "engine/graphics/AtlasFormat.h"
#include "engine/platform/AssetError.h"

namespace brindlecot {

using atlas_format::Point;
using atlas_format::Run;

AtlasFile::AtlasFile(std::filesystem::path atlasPath)
    : path(std::move(atlasPath)), file(path, std::ios::binary) {
    if (!file) Fail("cannot be read");
    atlas_format::Header header;
    Read(&header);
    if (header.magic != atlas_format::kMagic) Fail("is not a sprite atlas");
    while (sprites.size() < header.spriteCount) ReadSprite();
    pixelsStart = file.tellg();
    // The last total counts the runs of all sprites, so a cut or padded file is caught before any
    // pixels are read.
    if (std::filesystem::file_size(path) != pixelsStart + firstRun.back() * sizeof(Run))
        Fail("has the wrong length");
}

Image AtlasFile::ReadPixels(const Sprite& sprite) {
    std::vector<Run> runs(firstRun[sprite.index + 1] - firstRun[sprite.index]);
    // With run counts of 4 and 6 the totals are 0, 4, 10: sprite 1 starts 4 runs in and has 6.
    file.seekg(pixelsStart + static_cast<std::streamoff>(firstRun[sprite.index] * sizeof(Run)));
    Read(runs.data(), runs.size());

    Image image(sprite.pixelWidth, sprite.pixelHeight);
    std::span<Pixel> unfilled = image.GetPixels();
    for (const Run& run : runs) {
        // Must precede `first`, which is undefined beyond the span's size.
        if (run.length > unfilled.size()) Fail("has too many pixels for " + sprite.name);
        std::ranges::fill(unfilled.first(run.length), std::bit_cast<Pixel>(run.colour));
        unfilled = unfilled.subspan(run.length);
    }
    return image;
}

void AtlasFile::ReadSprite() {
    atlas_format::Entry entry;
    Read(&entry);
    std::string name(entry.nameLength, ' ');
    Read(name.data(), name.size());
    std::vector<Point> outline(entry.outlineLength);
    Read(outline.data(), outline.size());

    // Flips y, since the file measures down from the top: at height 32, a y of 8 becomes 24 before
    // scaling.
    const auto inCells = [&](Point point) {
        return Vec2{point.x, entry.size.y - point.y} / Sprite::kUnitsPerCell;
    };
    Sprite sprite{.name = std::move(name),
                  .size = Vec2{entry.size.x, entry.size.y} / Sprite::kUnitsPerCell,
                  .pivot = inCells(entry.pivot),
                  .border = entry.border,
                  .index = static_cast<int>(sprites.size()),
                  .pixelWidth = entry.pixelWidth,
                  .pixelHeight = entry.pixelHeight};
    // Outline points are relative to the pivot, while the pivot is measured from the bottom left.
    for (const Point point : outline) sprite.outline.push_back(inCells(point) - sprite.pivot);
    sprites.push_back(std::move(sprite));
    firstRun.push_back(firstRun.back() + entry.runCount);
}

// Copies raw bytes, so T must be trivially copyable.
template <class T>
void AtlasFile::Read(T* values, std::size_t count) {
    file.read(reinterpret_cast<char*>(values), static_cast<std::streamsize>(count * sizeof(T)));
    if (!file) Fail("ends too early");
}

void AtlasFile::Fail(std::string_view fault) const {
    throw AssetError(path.string(), fault);
}

}  // namespace brindlecot
