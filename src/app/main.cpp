/*
 * Starts the game: works out its data, settings and cache folders, seeds it from the system's
 * random device, and runs the app until Run returns. A standard exception is logged and becomes a
 * failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <random>

#include "app/App.h"
#include "engine/platform/Log.h"

namespace {

/// The game's folder under an XDG base folder. A relative path in the variable counts as unset.
std::filesystem::path XdgFolder(const char* variable, const char* belowHome) {
    const char* base = std::getenv(variable);
    const char* home = std::getenv("HOME");
    // XDG_DATA_HOME=/data gives /data/brindlecot; unset, empty or "data" with HOME=/home/me gives
    // /home/me/.local/share/brindlecot. Without HOME the path starts at the working directory.
    if (base && *base == '/') return std::filesystem::path(base) / "brindlecot";
    return std::filesystem::path(home ? home : ".") / belowHome / "brindlecot";
}

}  // namespace

int main() {
    try {
        brindlecot::App app({.dataFolder = XdgFolder("XDG_DATA_HOME", ".local/share"),
                             .settingsFolder = XdgFolder("XDG_CONFIG_HOME", ".config"),
                             .cacheFolder = XdgFolder("XDG_CACHE_HOME", ".cache"),
                             .seed = std::random_device()(),
                             .headless = false,
                             .language = ""});
        app.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        brindlecot::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
