#pragma once

namespace brindlecot {

class VorbisReader;

/// Decoded samples in the open device's memory.
class AudioBuffer {
public:
    AudioBuffer();
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

    /// Replaces the samples with the reader's next frames; false when it has none left.
    bool Fill(VorbisReader& reader, int frames);
    [[nodiscard]] unsigned GetId() const { return id; }

private:
    unsigned id = 0;
};

}  // namespace brindlecot
