/*
 * Holds helpers that turn a world record into JSON bytes and back, cut a word out of a text and
 * average the colours of a picture.
 */
#include "save/Utilities.h"

#include "engine/platform/Log.h"
#include "save/file/WorldJson.h"

namespace brindlecot::Utilities {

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

std::string removeStringFromString(std::string text, std::string_view word) {
    // An empty word is found at every position and erasing it removes nothing, so the loop would
    // never end.
    if (word.empty()) return text;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at))
        text.erase(at, word.size());
    return text;
}

Pixel GetAverageColour(const Image& texture) {
    // Without pixels the mean would divide by zero.
    if (texture.IsEmpty()) return {};
    const auto mean = [pixels = texture.GetPixels()](std::uint8_t Pixel::* channel) {
        std::size_t sum = 0;
        for (const Pixel& pixel : pixels) sum += pixel.*channel;
        // Integer division drops the fraction: reds of 10 and 11 add up to 21 and give 10.
        return static_cast<std::uint8_t>(sum / pixels.size());
    };
    return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), 0};
}

}  // namespace brindlecot::Utilities
