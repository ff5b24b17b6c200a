#pragma once

#include <functional>
#include <optional>

#include "core/EventManager.h"

namespace brindlecot {

/// One position-keyed subscription that follows a block's facing: watching a new name ends the old watch.
class CellWatch {
public:
    void Watch(Component& owner, CellEvent name, std::function<void()> listener) {
        Stop(owner);
        watched = name;
        EventManager::StartListening(name, owner, std::move(listener));
    }

    void Stop(const Component& owner) {
        if (watched) EventManager::StopListening(*std::exchange(watched, std::nullopt), owner);
    }

private:
    std::optional<CellEvent> watched;
};

}  // namespace brindlecot
