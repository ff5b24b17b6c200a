#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The read-only files that ship with the game, named by their path below the resource folder.
namespace brindlecot::Resources {

/// share/brindlecot beside the program (a build tree) or beside its folder (an install prefix).
const std::filesystem::path& GetRoot();

[[nodiscard]] std::optional<std::string> TryRead(std::string_view path);

/// Throws AssetError when the resource cannot be read.
[[nodiscard]] std::string Read(std::string_view path);

/// The paths of the files directly in a folder, sorted.
[[nodiscard]] std::vector<std::string> List(std::string_view folder);

}  // namespace brindlecot::Resources
