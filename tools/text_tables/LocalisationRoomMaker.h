#pragma once

#include <filesystem>
#include <string>

#include "core/text/LocalisationData.h"

namespace brindlecot {

/// Opens a gap in a numbered language file, for keys that are inserted into the middle of the key list.
struct LocalisationRoomMaker {
    /// The file's table with `spaceToAdd` empty entries at `startPoint`, and the later ones renumbered.
    /// Throws AssetError when the file is missing or the gap would reach beyond its entries.
    LocalisationData MakeRoomInJson(const std::filesystem::path& resources) const;

    int startPoint = 0;
    int spaceToAdd = 0;
    std::string fileName;
};

}  // namespace brindlecot
