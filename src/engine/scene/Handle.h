#pragma once

#include <type_traits>

#include "engine/scene/Prefetch.h"
#include "engine/scene/Tracked.h"

namespace brindlecot {

/// A reference that reads as null once its target is destroyed. T is a Tracked class, or an interface
/// whose implementations are all Tracked.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : target(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Tracked, T>) {
            id = target->GetTrackingId();
        } else {
            id = dynamic_cast<const Tracked&>(*target).GetTrackingId();
        }
    }

    /// Asks memory for the target's first lines and for what tells whether it lives. The target may be
    /// gone: a prefetch reads nothing.
    void FetchAhead() const {
        constexpr std::size_t kLines = 2;
        if (!target) return;
        Tracked::FetchAhead(id);
        Prefetch(target, kLines);
    }

    T* Get() const { return target && Tracked::IsAlive(id) ? target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& handle, const T* pointer) { return handle.Get() == pointer; }

private:
    T* target = nullptr;
    Tracked::Id id;
};

}  // namespace brindlecot
