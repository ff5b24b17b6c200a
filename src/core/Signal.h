#pragma once

#include <variant>

#include "core/EventChannel.h"

namespace brindlecot {

/// One event that an object raises itself, with the rules of the bus: a listener ends with its owner.
template <class... Args>
class Signal {
public:
    void Listen(Component& owner, std::function<void(Args...)> action) {
        channel.Add({}, owner, std::move(action));
    }
    void Raise(Args... args) const { channel.Raise({}, args...); }

private:
    EventChannel<std::monostate, Args...> channel;
};

}  // namespace brindlecot
