#pragma once

#include <functional>
#include <string_view>

#include "core/EventChannel.h"
#include "core/Events.h"
#include "engine/scene/Component.h"

namespace brindlecot {

/// The scene's event bus: named events in separate channels, one for each form of arguments. Listeners
/// run inside the raiser's call, in the order in which they were added.
///
/// A listener belongs to a component and ends with it. One that is added twice runs twice; stopping
/// removes all that its owner has under the name. Every scene has its own bus, and the static operations
/// use the newest.
class EventManager final : public Component {
public:
    template <class... Args>
    using Listener = std::function<void(Args...)>;

    static void StartListening(std::string_view name, Component& owner, Listener<> listener);
    static void StopListening(std::string_view name, const Component& owner);
    static void TriggerEvent(std::string_view name);

    /// Position-keyed names let a block watch exactly the cells it cares about.
    static void StartListening(CellEvent name, Component& owner, Listener<> listener);
    static void StopListening(CellEvent name, const Component& owner);
    static void TriggerEvent(CellEvent name);

    static void StartListeningWithParam(std::string_view name, Component& owner,
                                        Listener<Cell, int> listener);
    static void StopListeningWithParam(std::string_view name, const Component& owner);
    static void TriggerEventWithParameter(std::string_view name, Cell cell, int layer);

    static void StartListeningWithString(std::string_view name, Component& owner,
                                         Listener<std::string_view> listener);
    static void StopListeningWithString(std::string_view name, const Component& owner);
    static void TriggerEventWithString(std::string_view name, std::string_view text);

    static void StartListeningWithStringFloat(std::string_view name, Component& owner,
                                              Listener<std::string_view, float> listener);
    static void StopListeningWithStringFloat(std::string_view name, const Component& owner);
    static void TriggerEventWithStringFloat(std::string_view name, std::string_view text, float number);

private:
    static EventManager* Find();
    void OnCreate() override;

    static inline Handle<EventManager> eventManager;

    EventChannel<std::string> eventDictionary;
    EventChannel<CellEvent> eventCellDictionary;
    EventChannel<std::string, Cell, int> eventParamDictionary;
    EventChannel<std::string, std::string_view> eventStringDictionary;
    EventChannel<std::string, std::string_view, float> eventStringFloatDictionary;
};

/// Adds to a statistic that chapters and achievements may count.
inline void Track(std::string_view stat, float amount = 1) {
    EventManager::TriggerEventWithStringFloat(Events::kTracking, stat, amount);
}

/// Shows a text to the player in the scene's message panel.
inline void SendMessage(std::string_view text) {
    EventManager::TriggerEventWithString(Events::kSendMessage, text);
}

}  // namespace brindlecot
