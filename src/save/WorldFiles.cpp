/*
 * Keeps each world as one JSON file in the data folder, under the world's own name. Names are
 * checked before a world file is listed, read, written or removed, which rules out path separators
 * and the name of the thumbnail folder. Saving also checks the world's limits and the size of its
 * bytes before anything reaches the disk. Failed reads, writes and removals are logged here, and
 * the caller sees only null or false.
 */
#include "save/WorldFiles.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "save/file/WorldJson.h"
#include "save/file/WorldLimits.h"

namespace brindlecot::WorldFiles {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestFileName = 255;
/// Leaves room for the longest name derived from it, that of the thumbnail while it is being written.
constexpr std::size_t kLongestName =
    kLongestFileName - SAVE_IMAGE_EXTENSION.size() - Files::kTemporarySuffix.size();

const fs::path& GetFolder() {
    return GetEngine().GetConfig().dataFolder;
}

bool IsReserved(const std::string& name) {
    // A world file of this name would stand where the thumbnail folder belongs.
    return name + '/' == SAVE_IMAGE_PATH;
}

bool IsWorldName(const std::string& name) {
    return CheckName(name) == NameFault::None && !IsReserved(name);
}

/// Gives the reason when the world is not written.
std::string TryToSave(const std::string& name, const SavedList& world) {
    if (!IsWorldName(name)) return "no world can have that name";
    if (std::string breach = FindBreachOfLimits(world); !breach.empty()) return breach;
    const std::string bytes = WriteWorldJson(world);
    // Load passes the same limit to its read, so a larger file could be written but not loaded
    // again.
    if (bytes.size() > world_limits::kFileBytes) return "it is too large";
    const std::error_code error = Files::WriteAtomically(GetFolder() / name, bytes);
    return error ? error.message() : "";
}

}  // namespace

NameFault CheckName(std::string_view name) {
    // The byte is taken as unsigned so that the bytes of non-ASCII UTF-8 letters do not turn
    // negative and pass for control characters.
    const auto isForbidden = [](unsigned char byte) { return byte == '/' || byte == '\\' || byte < ' '; };
    if (name.empty() || name == "." || name == ".." || std::ranges::any_of(name, isForbidden)) {
        return NameFault::NotPlain;
    }
    // The names "." and ".." were caught above as NotPlain, so this is for dots within a name,
    // such as "a.b".
    if (name.find('.') != std::string_view::npos) return NameFault::HasExtension;
    return name.size() > kLongestName ? NameFault::TooLong : NameFault::None;
}

bool IsTaken(const std::string& name) {
    // Among the names that no world can have, only that of the thumbnail folder is reported as
    // taken.
    if (!IsWorldName(name)) return IsReserved(name);
    std::error_code ignored;
    // The status is that of the entry itself, so a link whose target is gone still takes the name.
    return fs::exists(fs::symlink_status(GetFolder() / name, ignored));
}

std::vector<std::string> List() {
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the loop without throwing, and the names found so far are returned; a folder
    // that cannot be opened gives an empty list.
    for (fs::directory_iterator entry(GetFolder(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename();
        std::error_code ignored;
        if (IsWorldName(name) && entry->is_regular_file(ignored)) names.push_back(std::move(name));
    }
    // Directory order is unspecified. Sorting goes by bytes, so "Zoo" comes before "ant".
    std::ranges::sort(names);
    return names;
}

std::shared_ptr<SavedList> Load(const std::string& name) {
    if (!IsWorldName(name)) return nullptr;
    const auto bytes = Files::Read(GetFolder() / name, world_limits::kFileBytes);
    const ParsedWorld parsed =
        bytes ? ReadWorldJson(*bytes) : ParsedWorld{nullptr, "it cannot be opened or is too large"};
    if (!parsed.world) Log::Error("The world \"{}\" is unreadable: {}", name, parsed.error);
    return parsed.world;
}

bool Save(const std::string& name, const SavedList& world) {
    const std::string error = TryToSave(name, world);
    if (!error.empty()) Log::Error("The world \"{}\" was not saved: {}", name, error);
    return error.empty();
}

bool Delete(const std::string& name) {
    if (!IsWorldName(name)) return false;
    std::error_code error;
    // Removing a file that does not exist is no error, so the result is true in that case too.
    fs::remove(GetFolder() / name, error);
    if (error) Log::Error("The world \"{}\" was not deleted: {}", name, error.message());
    return !error;
}

fs::path GetThumbnailPath(const std::string& name) {
    // concat appends the extension to the file name itself, where another `/` would begin a new
    // path component.
    return (GetFolder() / SAVE_IMAGE_PATH / name).concat(SAVE_IMAGE_EXTENSION);
}

}  // namespace brindlecot::WorldFiles
