#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace brindlecot {

/// The events of one form of arguments, by name. A listener added during a raise first runs at the next
/// one; a listener whose owner has been destroyed never runs. Raising allocates nothing.
template <class Key, class... Args>
class EventChannel {
    using Name = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

public:
    void Add(Name name, Component& owner, std::function<void(Args...)> action) {
        auto event = events.find(name);
        if (event == events.end()) event = events.try_emplace(Key(name)).first;
        Listeners& listeners = Edit(event->second);
        // Owners come and go under one name for as long as a scene lasts. Sweeping the gone ones only when
        // the list would grow keeps it bounded, at no cost to a raise.
        if (listeners.size() == listeners.capacity()) {
            std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
        }
        listeners.push_back({owner, std::move(action)});
    }

    void Remove(Name name, const Component& owner) {
        const auto event = events.find(name);
        if (event != events.end()) Erase(Edit(event->second), owner);
    }

    void Raise(Name name, Args... args) const {
        const auto event = events.find(name);
        if (event == events.end()) return;
        const std::shared_ptr<const Listeners> listeners = event->second;
        for (const Listener& listener : *listeners) {
            if (listener.owner) listener.action(args...);
        }
    }

private:
    struct Listener {
        Handle<Component> owner;
        std::function<void(Args...)> action;
    };
    using Listeners = std::vector<Listener>;

    struct Hash : std::hash<Name> {
        using is_transparent = void;
    };

    /// A raise under way shares the list, and goes on with it as it was.
    static Listeners& Edit(std::shared_ptr<Listeners>& listeners) {
        if (!listeners) listeners = std::make_shared<Listeners>();
        if (listeners.use_count() > 1) listeners = std::make_shared<Listeners>(*listeners);
        return *listeners;
    }

    static void Erase(Listeners& listeners, const Component& owner) {
        std::erase_if(listeners, [&owner](const Listener& listener) { return listener.owner == &owner; });
    }

    std::unordered_map<Key, std::shared_ptr<Listeners>, Hash, std::equal_to<>> events;
};

}  // namespace brindlecot
