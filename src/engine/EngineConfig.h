#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace brindlecot {

/// What an engine is started with. The defaults suit a test: no window, no sound, a fixed seed.
struct EngineConfig {
    /// World files lie directly in `dataFolder`. A folder is made when something is first written to it.
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFolder;
    std::filesystem::path cacheFolder;

    std::uint64_t seed = 1;
    int width = 1280;
    int height = 720;

    /// Opens no window or sound device, and takes its input from code.
    bool headless = true;

    /// A headless engine otherwise draws only when a picture is asked for.
    bool drawEveryFrame = false;

    /// The device's language as a two-letter code; empty asks the system.
    std::string language = "en";

    /// Keeps the settings and the cache below the data folder.
    void KeepEverythingIn(const std::filesystem::path& folder) {
        dataFolder = folder;
        settingsFolder = folder / "config.d";
        cacheFolder = folder / "cache.d";
    }
};

}  // namespace brindlecot
