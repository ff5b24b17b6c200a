#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

struct stb_vorbis;

namespace brindlecot {

/// Decodes an Ogg Vorbis file a stretch at a time. A frame is one sample for each channel.
class VorbisReader {
public:
    /// Throws `AssetError` when the file is missing or is not mono or stereo Ogg Vorbis.
    explicit VorbisReader(const std::filesystem::path& file);

    [[nodiscard]] int GetChannels() const { return channels; }
    [[nodiscard]] int GetSampleRate() const { return sampleRate; }
    [[nodiscard]] int CountFrames() const;
    [[nodiscard]] float GetLength() const;

    /// The next frames, channels interleaved: fewer than asked at the end of the file, then none. They stay
    /// valid until the next call, which reuses their memory, so that streaming allocates nothing.
    [[nodiscard]] std::span<const std::int16_t> Read(int frames);
    void Rewind();

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder;
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

}  // namespace brindlecot
