/*
 * Wraps an stb_vorbis decoder whose position advances with each read until a rewind, and whose
 * format is fixed when the file opens.
 */
#include "engine/audio/VorbisReader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/platform/AssetError.h"

namespace brindlecot {

VorbisReader::VorbisReader(const std::filesystem::path& file)
    : decoder(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close) {
    if (!decoder) throw AssetError(file.string(), "missing, or not an Ogg Vorbis file");
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    channels = info.channels;
    sampleRate = static_cast<int>(info.sample_rate);
    // Throwing here still closes the decoder, as that member is already built.
    if (channels > 2) throw AssetError(file.string(), "expected mono or stereo sound");
}

int VorbisReader::CountFrames() const {
    return static_cast<int>(stb_vorbis_stream_length_in_samples(decoder.get()));
}

float VorbisReader::GetLength() const {
    return stb_vorbis_stream_length_in_seconds(decoder.get());
}

std::span<const std::int16_t> VorbisReader::Read(int frames) {
    samples.resize(static_cast<std::size_t>(frames) * channels);
    // The library is given the room in samples but returns frames per channel: 1000 stereo frames
    // ask for 2000 samples, and a return of 300 gives a span of 600.
    const int read =
        stb_vorbis_get_samples_short_interleaved(decoder.get(), channels, samples.data(), frames * channels);
    return std::span(samples).first(static_cast<std::size_t>(read) * channels);
}

void VorbisReader::Rewind() {
    stb_vorbis_seek_start(decoder.get());
}

}  // namespace brindlecot
