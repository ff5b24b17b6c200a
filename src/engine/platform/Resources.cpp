/*
 * Locates the resource folder from the running program's own path, once, and reads or lists the
 * files below it.
 */
#include "engine/platform/Resources.h"

#include <algorithm>

#include "engine/platform/AssetError.h"
#include "engine/platform/Files.h"

namespace brindlecot::Resources {
namespace {

// For a program in /usr/bin this tries /usr/bin/share/brindlecot first and falls back to
// /usr/share/brindlecot, whether or not that exists.
std::filesystem::path FindRoot() {
    constexpr std::string_view kFolder = "share/brindlecot";
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return std::filesystem::exists(programs / kFolder) ? programs / kFolder
                                                       : programs.parent_path() / kFolder;
}

}  // namespace

const std::filesystem::path& GetRoot() {
    static const std::filesystem::path root = FindRoot();
    return root;
}

std::optional<std::string> TryRead(std::string_view path) {
    return Files::Read(GetRoot() / path);
}

std::string Read(std::string_view path) {
    std::optional<std::string> bytes = TryRead(path);
    if (!bytes) throw AssetError((GetRoot() / path).string(), "missing or unreadable");
    return std::move(*bytes);
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> paths;
    std::error_code missingFolder;
    // With an error code given, a folder that cannot be opened yields no entries instead of
    // throwing, so the list is empty.
    for (const auto& entry : std::filesystem::directory_iterator(GetRoot() / folder, missingFolder)) {
        // Keeps `folder` in front, so each path can go straight to Read.
        if (entry.is_regular_file()) paths.push_back(folder / entry.path().filename());
    }
    // Directory order is unspecified; sorting makes it the same everywhere.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace brindlecot::Resources
