#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace brindlecot::Files {

/// Ends the name of a file that is still being written.
inline constexpr std::string_view kTemporarySuffix = ".tmp";

inline constexpr std::size_t kDefaultSizeLimit = std::size_t{256} << 20;

/// The whole file; nothing when it is missing, no regular file, unreadable or larger than the limit.
[[nodiscard]] std::optional<std::string> Read(const std::filesystem::path& path,
                                              std::size_t sizeLimit = kDefaultSizeLimit);

/// Replaces the file, making its folder when missing. Whether it fails or the process dies half-way, the
/// previous content stays whole; on success the new content is on the device.
[[nodiscard]] std::error_code WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace brindlecot::Files
