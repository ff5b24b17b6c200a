/*
 * Reads whole files up to a size limit and replaces files without exposing a half-written one. A
 * write goes to a temporary neighbour, is flushed, and only then renamed over the target, after
 * which the folder is flushed too. Failures come back as values: an empty optional or an error
 * code.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace brindlecot::Files {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // An interrupted write falls through both tests and is tried again; a short write just
        // continues with the rest.
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(file) == 0 ? std::error_code{} : LastError();
}

std::error_code WriteAndFlush(const std::filesystem::path& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return LastError();
    const std::error_code error = WriteAll(file, bytes);
    // Closes after a failed write too, so the descriptor does not leak; the earlier error is the
    // one reported.
    const bool closed = close(file) == 0;
    return error || closed ? error : LastError();
}

// Makes a rename durable. Not every file system can, and the file is in place either way.
void FlushFolder(const std::filesystem::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path, std::size_t sizeLimit) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > sizeLimit) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Fails if the file has shrunk since its size was taken. An empty file gives an empty string,
    // not nullopt.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::error_code WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return error;

    // In the same folder, because a rename is atomic only within one file system.
    const std::filesystem::path temporary = std::filesystem::path(path).concat(kTemporarySuffix);
    error = WriteAndFlush(temporary, bytes);
    if (!error) std::filesystem::rename(temporary, path, error);
    if (error) {
        unlink(temporary.c_str());
    } else {
        FlushFolder(folder);
    }
    return error;
}

}  // namespace brindlecot::Files
