#pragma once

#include <string>
#include <vector>

#include "engine/math/Curve.h"

namespace brindlecot {

enum class Playback {
    Once,     ///< Stops on its last pose.
    Loop,     ///< Starts over at its end.
    Release,  ///< Leaves its layer empty at its end, so that lower layers show again.
    Still     ///< Stays at the time it was played from, as a gauge does.
};

/// A movement as plain data. It names the channels it drives, so one clip serves many animators.
/// Positions within it are normalised times: 0 is its start and 1 its end.
struct AnimationClip {
    struct Track {
        std::string channel;
        Curve<float> curve;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    /// In seconds.
    float length = 1;
    Playback playback = Playback::Once;
    std::vector<Track> tracks;
    std::vector<Event> events;

    AnimationClip& With(std::string channel, std::vector<Curve<float>::Key> keys,
                        Easing easing = Easing::Smooth) {
        tracks.push_back({std::move(channel), {std::move(keys), easing}});
        return *this;
    }

    AnimationClip& WithEvent(float time, std::string name) {
        events.push_back({time, std::move(name)});
        return *this;
    }
};

}  // namespace brindlecot
