#pragma once

namespace brindlecot {

enum class AudioOutput {
    Speakers,
    Loopback,  ///< Mixes into memory, on demand, so that a test can read what would be heard.
};

}  // namespace brindlecot
