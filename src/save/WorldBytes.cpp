/*
 * Converts a world record to JSON bytes and back. A failure is logged here and reaches the caller
 * as an empty string or a null pointer, so callers have to test for those.
 */
#include "save/WorldBytes.h"

#include "engine/platform/Log.h"
#include "save/file/WorldJson.h"

namespace brindlecot {

std::string SerializeToByteArray(const SavedList* world) {
    if (!world) {
        Log::Error("Object to serialize is null");
        return {};
    }
    Log::Info("Seriallised");
    return WriteWorldJson(*world);
}

std::shared_ptr<SavedList> Deserialize(std::string_view bytes) {
    const ParsedWorld parsed = ReadWorldJson(bytes);
    if (!parsed.world) Log::Error("Deseriallised Failed: {}", parsed.error);
    return parsed.world;
}

}  // namespace brindlecot
