#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Prefetch.h"

namespace brindlecot {

/// Something that a Handle can point to. It occupies a slot of one table; giving the slot up moves it to
/// its next generation, which is how every handle learns that its target is gone.
class Tracked {
public:
    struct Id {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;

        friend bool operator==(Id, Id) = default;
    };

    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Id GetTrackingId() const { return trackingId; }
    static bool IsAlive(Id id) { return generations[id.index] == id.generation; }
    static void FetchAhead(Id id) { Prefetch(&generations[id.index]); }

protected:
    /// Empties every handle now, ahead of the destructor.
    void Retire();

private:
    static inline std::vector<std::uint32_t> generations;
    static inline std::vector<std::uint32_t> freeSlots;

    Id trackingId;
};

}  // namespace brindlecot
