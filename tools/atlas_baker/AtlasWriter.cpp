/*
 * Bakes the symbols of a document into the bytes of one atlas file. `WriteAtlas` has `BakeAll`
 * share the symbols out among threads, where `Bake` draws each one and derives from its bitmap an
 * outline, a list of colour runs and the entry that records their lengths. The sprites come back
 * in the order of the symbols, are joined in memory and reach the disk in a single call, so a
 * drawing fault throws before the file is touched.
 */
#include "atlas_baker/AtlasWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <limits>
#include <thread>

#include "atlas_baker/ArtDocument.h"
#include "atlas_baker/Outline.h"
#include "atlas_baker/Rasteriser.h"
#include "engine/platform/Files.h"

namespace brindlecot {
namespace {

using atlas_format::Entry;
using atlas_format::Point;
using atlas_format::Rgba;
using atlas_format::Run;

constexpr std::uint8_t kLargestByte = std::numeric_limits<std::uint8_t>::max();
/// Each worker parses the whole document, so more of them gain little.
constexpr unsigned kMaxWorkers = 4;

struct BakedSprite {
    std::string name;
    Entry entry;
    std::vector<Point> outline;
    std::vector<Run> runs;
};

std::vector<Run> ToRuns(const Bitmap& bitmap) {
    std::vector<Run> runs;
    for (const Rgba& pixel : bitmap.pixels) {
        // A run also ends at 255 pixels, the most that its length may count: 600 equal pixels give
        // runs of 255, 255 and 90. Rows are not kept apart, so a run may go on from the end of one
        // row into the next.
        if (runs.empty() || runs.back().colour != pixel || runs.back().length == kLargestByte)
            runs.push_back({pixel});
        ++runs.back().length;
    }
    return runs;
}

BakedSprite Bake(const Symbol& symbol, const Rasteriser& rasteriser) {
    const Bitmap bitmap =
        rasteriser.Draw(ArtDocument::GetElementId(symbol), symbol.pixelWidth, symbol.pixelHeight);
    BakedSprite sprite{.name = symbol.name, .outline = TraceOutline(bitmap), .runs = ToRuns(bitmap)};
    // The outline is traced in pixels but stored in drawing units. For a symbol 32 units wide that
    // is baked 64 pixels wide, an x of 48 becomes 24.
    for (Point& point : sprite.outline) {
        point.x *= symbol.size.x / static_cast<float>(bitmap.width);
        point.y *= symbol.size.y / static_cast<float>(bitmap.height);
    }
    sprite.entry = {.size = symbol.size,
                    .pivot = symbol.pivot,
                    .border = symbol.border,
                    .pixelWidth = static_cast<std::uint16_t>(bitmap.width),
                    .pixelHeight = static_cast<std::uint16_t>(bitmap.height),
                    .nameLength = static_cast<std::uint16_t>(sprite.name.size()),
                    .outlineLength = static_cast<std::uint16_t>(sprite.outline.size()),
                    .runCount = static_cast<std::uint32_t>(sprite.runs.size())};
    return sprite;
}

std::vector<BakedSprite> BakeAll(const ArtDocument& document) {
    const std::string svg = document.ToSvg();
    const auto& symbols = document.GetSymbols();
    // `hardware_concurrency` may return 0 when the count is unknown; the clamp still gives one
    // worker.
    const unsigned workerCount = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
    // Sized before the workers start, so that each writes to elements of its own and needs no
    // lock. With four workers, the second takes symbols 1, 5, 9 and so on.
    std::vector<BakedSprite> sprites(symbols.size());
    std::vector<std::future<void>> workers;
    workers.reserve(workerCount);
    for (unsigned first = 0; first < workerCount; ++first) {
        workers.push_back(std::async(std::launch::async, [&, first] {
            const Rasteriser rasteriser(svg);
            for (std::size_t i = first; i < symbols.size(); i += workerCount)
                sprites[i] = Bake(symbols[i], rasteriser);
        }));
    }
    // `get` rethrows what a worker threw. The futures left over then wait for their threads as
    // they are destroyed, which happens before the locals that the workers refer to are gone.
    for (auto& worker : workers) worker.get();
    return sprites;
}

// Copies the objects as they lie in memory, padding and byte order included, so `T` must be
// trivially copyable. `count` is in elements, not bytes.
template <typename T>
void Append(std::string& bytes, const T* values, std::size_t count = 1) {
    bytes.append(reinterpret_cast<const char*>(values), count * sizeof(T));
}

}  // namespace

void WriteAtlas(const ArtDocument& document, const std::filesystem::path& path) {
    const std::vector<BakedSprite> sprites = BakeAll(document);
    const atlas_format::Header header{.spriteCount = static_cast<std::uint32_t>(sprites.size())};

    std::string bytes;
    Append(bytes, &header);
    for (const BakedSprite& sprite : sprites) {
        Append(bytes, &sprite.entry);
        Append(bytes, sprite.name.data(), sprite.name.size());
        Append(bytes, sprite.outline.data(), sprite.outline.size());
    }
    // The runs follow the entries, names and outlines of all sprites, in the same sprite order.
    // They carry no mark of their owner: only the `runCount` of each entry tells where one
    // sprite's runs end.
    for (const BakedSprite& sprite : sprites) Append(bytes, sprite.runs.data(), sprite.runs.size());
    // Renamed into place: a failed bake leaves the last atlas whole, and a game that is running keeps
    // reading the file that it opened.
    if (const std::error_code error = Files::WriteAtomically(path, bytes))
        throw std::runtime_error(fmt::format("{}: cannot be written: {}", path.string(), error.message()));
}

}  // namespace brindlecot
