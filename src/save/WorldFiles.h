#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brindlecot {

struct SavedList;

/// The world files of the data folder, by world name. Every failure is logged with its reason, and a name
/// that is no plain file name never reaches the disk.
namespace WorldFiles {

inline constexpr std::string_view SAVE_IMAGE_PATH = "SaveImages/";
inline constexpr std::string_view SAVE_IMAGE_EXTENSION = ".png";
/// The worlds of the game's first versions, which had one world of each mode.
inline constexpr std::string_view kLegacySurvivalWorld = "SaveData";
inline constexpr std::string_view kLegacyCreativeWorld = "SaveDataCreative";

enum class NameFault { None, NotPlain, HasExtension, TooLong };

/// What would keep a world of that name from being stored and listed.
[[nodiscard]] NameFault CheckName(std::string_view name);

/// Whether a file or folder has that name. The thumbnail folder's is taken even before the folder exists.
[[nodiscard]] bool IsTaken(const std::string& name);

/// The names of the files that may be worlds, sorted.
[[nodiscard]] std::vector<std::string> List();

/// Null when the file is missing or unreadable.
[[nodiscard]] std::shared_ptr<SavedList> Load(const std::string& name);

/// On failure the previous file stays whole.
[[nodiscard]] bool Save(const std::string& name, const SavedList& world);

/// True when the file is gone afterwards. The thumbnail stays.
[[nodiscard]] bool Delete(const std::string& name);

[[nodiscard]] std::filesystem::path GetThumbnailPath(const std::string& name);

}  // namespace WorldFiles
}  // namespace brindlecot
