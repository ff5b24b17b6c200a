/*
 * Forwards static calls to the current bus, which keeps one EventChannel per form of arguments.
 * OnCreate makes the newest bus current; starting and triggering go through Find, which logs an
 * error when there is none, and the call then does nothing. Stopping tests the handle directly and
 * stays silent.
 */
#include "core/EventManager.h"

#include "engine/platform/Log.h"

namespace brindlecot {

void EventManager::StartListening(std::string_view name, Component& owner, Listener<> listener) {
    if (EventManager* bus = Find()) bus->eventDictionary.Add(name, owner, std::move(listener));
}

// Without a bus there is nothing to remove, so no error is logged. During a raise the removal
// works on a copy of the list: if listener A stops B, which comes after it, B still runs this once
// unless its owner is destroyed.
void EventManager::StopListening(std::string_view name, const Component& owner) {
    if (eventManager) eventManager->eventDictionary.Remove(name, owner);
}

void EventManager::TriggerEvent(std::string_view name) {
    if (EventManager* bus = Find()) bus->eventDictionary.Raise(name);
}

void EventManager::StartListening(CellEvent name, Component& owner, Listener<> listener) {
    if (EventManager* bus = Find()) bus->eventCellDictionary.Add(name, owner, std::move(listener));
}

void EventManager::StopListening(CellEvent name, const Component& owner) {
    if (eventManager) eventManager->eventCellDictionary.Remove(name, owner);
}

void EventManager::TriggerEvent(CellEvent name) {
    if (EventManager* bus = Find()) bus->eventCellDictionary.Raise(name);
}

void EventManager::StartListeningWithParam(std::string_view name, Component& owner,
                                           Listener<Cell, int> listener) {
    if (EventManager* bus = Find()) bus->eventParamDictionary.Add(name, owner, std::move(listener));
}

void EventManager::StopListeningWithParam(std::string_view name, const Component& owner) {
    if (eventManager) eventManager->eventParamDictionary.Remove(name, owner);
}

void EventManager::TriggerEventWithParameter(std::string_view name, Cell cell, int layer) {
    if (EventManager* bus = Find()) bus->eventParamDictionary.Raise(name, cell, layer);
}

// A name used here is separate from the same name in another channel: TriggerEvent("X") does not
// reach a listener added with this function.
void EventManager::StartListeningWithString(std::string_view name, Component& owner,
                                            Listener<std::string_view> listener) {
    if (EventManager* bus = Find()) bus->eventStringDictionary.Add(name, owner, std::move(listener));
}

void EventManager::StopListeningWithString(std::string_view name, const Component& owner) {
    if (eventManager) eventManager->eventStringDictionary.Remove(name, owner);
}

// Listeners get a view of the caller's text, so one that keeps it beyond the call must copy it.
void EventManager::TriggerEventWithString(std::string_view name, std::string_view text) {
    if (EventManager* bus = Find()) bus->eventStringDictionary.Raise(name, text);
}

void EventManager::StartListeningWithStringFloat(std::string_view name, Component& owner,
                                                 Listener<std::string_view, float> listener) {
    if (EventManager* bus = Find()) bus->eventStringFloatDictionary.Add(name, owner, std::move(listener));
}

void EventManager::StopListeningWithStringFloat(std::string_view name, const Component& owner) {
    if (eventManager) eventManager->eventStringFloatDictionary.Remove(name, owner);
}

void EventManager::TriggerEventWithStringFloat(std::string_view name, std::string_view text, float number) {
    if (EventManager* bus = Find()) bus->eventStringFloatDictionary.Raise(name, text, number);
}

EventManager* EventManager::Find() {
    if (!eventManager) Log::Error("The scene needs one active EventManager.");
    return eventManager.Get();
}

// A newer bus takes over at once; listeners on the older one stay there and no longer hear static
// triggers.
void EventManager::OnCreate() {
    eventManager = this;
}

}  // namespace brindlecot
