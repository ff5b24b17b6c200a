#include "engine/platform/Browser.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace brindlecot::Browser {
namespace {

/// Keeps file paths and command-line options away from the system's opener.
bool HasScheme(const std::string& address) {
    const std::size_t end = address.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
    return end != 0 && end != std::string::npos && address[end] == ':' && !address.starts_with("file:");
}

}  // namespace

bool Open(const std::string& address) {
    if (!HasScheme(address)) return false;
    Log::Info("Opening {}", address);
    return GetEngine().GetConfig().headless || SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace brindlecot::Browser
