#pragma once

#include <functional>
#include <string_view>

namespace brindlecot {

/// How a call to a service ended.
enum class ServiceStatus { Success, NotSignedIn, Refused, NotFound, StorageError };

/// Services answer on the main thread, on a later frame, whatever the time scale; at most once, and
/// possibly never. The caller may be gone by then, so a callback holds handles, not pointers. An empty
/// callback ignores the answer.
using StatusCallback = std::function<void(ServiceStatus)>;

/// A callback that also receives a value, which means something only on success.
template <typename Value>
using ResultCallback = std::function<void(ServiceStatus, const Value&)>;

constexpr std::string_view ToString(ServiceStatus status) {
    switch (status) {
        case ServiceStatus::Success: return "Success";
        case ServiceStatus::NotSignedIn: return "NotSignedIn";
        case ServiceStatus::Refused: return "Refused";
        case ServiceStatus::NotFound: return "NotFound";
        case ServiceStatus::StorageError: return "StorageError";
    }
    return {};
}

}  // namespace brindlecot
