/*
 * Serves sprites from one file object, opened on first use, and finds them through a name index
 * built on the first lookup.
 */
#include "engine/graphics/Atlas.h"

#include <unordered_map>

#include "engine/graphics/AtlasFile.h"
#include "engine/graphics/AtlasFormat.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"

namespace brindlecot {
namespace {

AtlasFile& GetFile() {
    static AtlasFile file(Resources::GetRoot() / "sprites.atlas");
    return file;
}

// Keys and pointers refer into the file's own sprite list, which must therefore not change after
// loading. When two sprites share a name the first one wins, as `emplace` keeps an existing key.
auto IndexByName() {
    std::unordered_map<std::string_view, const Sprite*> index;
    for (const Sprite& sprite : Atlas::GetAll()) index.emplace(sprite.name, &sprite);
    return index;
}

}  // namespace

const Sprite* Atlas::Get(std::string_view name) {
    if (const Sprite* sprite = Find(name)) return sprite;
    Log::Warning("no sprite is named \"{}\"", name);
    return Find(atlas_format::kPlaceholder);
}

const Sprite* Atlas::Find(std::string_view name) {
    static const auto index = IndexByName();
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

std::span<const Sprite> Atlas::GetAll() {
    return GetFile().GetSprites();
}

Image Atlas::GetImage(const Sprite& sprite) {
    return GetFile().ReadPixels(sprite);
}

}  // namespace brindlecot
