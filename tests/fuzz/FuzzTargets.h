#pragma once

#include <string_view>

namespace brindlecot {

/// Each hands arbitrary bytes to the real game as one kind of file, and plays on. None may crash or hang, and
/// each throws when the game breaks a promise.
namespace FuzzTargets {

/// Reads the bytes as a world file; if they are one, plays it, saves it and reads it back.
void WorldFile(std::string_view bytes);

/// Pulls a cloud folder whose one file holds the bytes.
void CloudCopy(std::string_view bytes);

/// Starts the app, and then a world, with the bytes as the settings file.
void Settings(std::string_view bytes);

}  // namespace FuzzTargets

}  // namespace brindlecot
