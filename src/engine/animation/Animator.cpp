/*
 * Steps every layer once a frame, blends the result into the channels and hands changed values to
 * their setters. In a frame, a layer first takes at most one transition and then moves its time
 * on; one pose is then shown for all layers, and only after that do the actions of passed events
 * run. The frame call is held only while something moves or fades, so a change that could start
 * movement or allow a transition has to request it again.
 */
#include "engine/animation/Animator.h"

#include <span>
#include <utility>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace brindlecot {

// A `Once` clip stops counting as moving at time 1 but keeps its state, so its last pose stays.
bool Animator::Layer::IsMoving() const {
    if (!state || state->clip.playback == Playback::Still) return false;
    return time < 1 || state->clip.playback != Playback::Once;
}

void Animator::Bind(std::string channel, std::function<void(float)> setter, float rest) {
    channels.insert_or_assign(std::move(channel),
                              Channel{.setter = std::move(setter), .rest = rest, .fadeOrigin = rest});
}

SceneObject& Animator::AddJoint(SceneObject& parent, const std::string& name, Vec2 position) {
    SceneObject& joint = parent.CreateChild(name, position);
    // The setter keeps a reference, so the joint must live for as long as the channel can be
    // written.
    Bind(name, [&joint](float degrees) { joint.SetRotation(degrees); });
    return joint;
}

void Animator::OnEvent(std::string name, std::function<void()> action) {
    actions.insert_or_assign(std::move(name), std::move(action));
}

void Animator::AddState(std::string name, AnimationClip clip, int layer) {
    // The key is copied before `name` is moved from. Map entries keep their address, so layers and
    // transitions can point at states while more are added.
    State& state = states[name];
    state = {std::move(name), std::move(clip), layer};
}

void Animator::AddTransition(std::string_view from, std::string_view to, std::vector<Condition> conditions,
                             float fadeSeconds) {
    const State* origin = from == kAny ? nullptr : FindState(from);
    const State* goal = to == kAny ? nullptr : FindState(to);
    // A misspelt state would otherwise read as "any state" or "no state" and change what the transition
    // means.
    if ((from != kAny && !origin) || (to != kAny && !goal) || (!origin && !goal)) return;
    // A transition without a goal belongs to the layer of its origin.
    layers[(goal ? goal : origin)->layer].transitions.push_back(
        {origin, goal, std::move(conditions), fadeSeconds});
    Request(Call::Frame);
}

void Animator::Play(std::string_view name, std::optional<float> normalisedTime) {
    const State* state = FindState(name);
    if (!state) return;
    Layer& layer = layers[state->layer];
    if (layer.state == state && !normalisedTime) return;
    layer.state = state;
    // An empty optional compares as less than 0, so a missing time starts the clip at 0.
    layer.time = normalisedTime > 0 ? std::min(*normalisedTime, 1.0f) : 0;
    // The fade is shared by all layers, so this cuts short a fade on any of them.
    fadeLeft = 0;
    ShowPose();
    if (layer.IsMoving() || !layer.transitions.empty()) Request(Call::Frame);
}

void Animator::Stop(int layer) {
    layers[layer].state = nullptr;
    ShowPose();
}

std::string_view Animator::GetState(int layer) const {
    const auto found = layers.find(layer);
    return found != layers.end() && found->second.state ? found->second.state->name : std::string_view();
}

float Animator::GetNormalisedTime(int layer) const {
    // A name that is not empty proves that the layer exists, so `at` cannot throw.
    return GetState(layer).empty() ? 0 : layers.at(layer).time;
}

void Animator::SetSpeed(float value) {
    if (std::exchange(speed, value) != value) Request(Call::Frame);
}

void Animator::SetFloat(std::string_view name, float value) {
    // A parameter never set reads as 0, so setting it to 0 neither stores it nor wakes the
    // animator.
    if (GetFloat(name) == value) return;
    parameters[std::string(name)].value = value;
    Request(Call::Frame);
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second.value;
}

void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
    parameters[std::string(name)].isTrigger = true;
}

void Animator::OnFrame() {
    const float seconds = GetEngine().GetClock().GetDelta();
    std::size_t passed = 0;
    bool busy = false;
    for (auto& [number, layer] : layers) {
        // Asked before `Advance`, so a layer that finishes in this frame still gets one more.
        busy |= TakeTransition(layer) || (speed > 0 && layer.IsMoving());
        Advance(layer, seconds * speed, passed);
    }
    fadeLeft = std::max(fadeLeft - seconds, 0.0f);
    ShowPose();
    if (!busy && fadeLeft == 0) Release(Call::Frame);

    // Entries beyond `passed` are left over from earlier frames. An action may destroy the object,
    // which stops the remaining ones.
    for (const std::string& name : std::span(passedEvents).first(passed)) {
        if (const auto action = actions.find(name); action != actions.end() && !IsDestroyed())
            action->second();
    }
}

const Animator::State* Animator::FindState(std::string_view name) const {
    const auto found = states.find(name);
    if (found != states.end()) return &found->second;
    Log::Warning("no animation state is named \"{}\"", name);
    return nullptr;
}

bool Animator::Allows(const Transition& transition, const Layer& layer) const {
    // Without an origin, the layer must not be in the goal already, or the transition would
    // restart it every frame.
    if (transition.from ? layer.state != transition.from : layer.state == transition.to) return false;
    return std::ranges::all_of(transition.conditions, [this](const Condition& condition) {
        return (GetFloat(condition.parameter) > condition.threshold) == condition.above;
    });
}

bool Animator::TakeTransition(Layer& layer) {
    const auto taken =
        std::ranges::find_if(layer.transitions, [&](const Transition& each) { return Allows(each, layer); });
    if (taken == layer.transitions.end()) return false;
    // Only triggers that this transition tests are cleared; others stay set until a transition
    // uses them.
    for (const Condition& condition : taken->conditions) {
        if (Parameter& parameter = parameters[condition.parameter]; parameter.isTrigger) parameter.value = 0;
    }
    // Starting from the values last shown keeps a transition taken in the middle of another fade
    // from jumping.
    for (auto& [name, channel] : channels) channel.fadeOrigin = channel.shown.value_or(channel.rest);
    fadeLeft = fadeLength = taken->fadeSeconds;
    layer.state = taken->to;
    layer.time = 0;
    return true;
}

void Animator::Advance(Layer& layer, float seconds, std::size_t& count) {
    if (!layer.IsMoving() || seconds <= 0) return;
    const AnimationClip& clip = layer.state->clip;
    const bool loops = clip.playback == Playback::Loop;
    const float from = layer.time;
    // The step is at most 1, even for a clip of length 0. From 0.75, 0.2 seconds of a looping
    // 0.4-second clip reach 1.25: events from 0.75 on and those before 0.25 are passed, and the
    // time becomes 0.25.
    const float to = from + seconds / std::max(clip.length, seconds);
    const bool ends = to >= 1;
    for (const auto& [time, name] : clip.events) {
        // The start counts and the end does not, so an event on the border of two frames fires
        // once. A step that ends the clip includes events at exactly 1.
        const bool passed = time >= from && (ends || time < to);
        if (!passed && !(loops && time < to - 1)) continue;
        if (count == passedEvents.size()) passedEvents.emplace_back();
        passedEvents[count++] = name;
    }
    layer.time = loops && ends ? to - 1 : std::min(to, 1.0f);
    if (ends && clip.playback == Playback::Release) layer.state = nullptr;
}

void Animator::ShowPose() {
    for (auto& [name, channel] : channels) channel.wanted = channel.rest;
    // Layers come in rising order of number, so a higher one overwrites what a lower one wanted.
    for (const auto& [number, layer] : layers) {
        if (!layer.state) continue;
        for (const auto& [name, curve] : layer.state->clip.tracks) {
            if (const auto found = channels.find(name); found != channels.end())
                found->second.wanted = curve.Evaluate(layer.time);
        }
    }
    for (auto& [name, channel] : channels) {
        // With a quarter of the fade left, a quarter of the old value remains. The test also
        // avoids dividing by a fade length of 0.
        const float value =
            fadeLeft > 0 ? Lerp(channel.wanted, channel.fadeOrigin, fadeLeft / fadeLength) : channel.wanted;
        // `shown` is empty after binding, so the first pose always reaches the setter.
        if (std::exchange(channel.shown, value) != value) channel.setter(value);
    }
}

}  // namespace brindlecot
