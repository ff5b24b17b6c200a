#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Condition.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace brindlecot {

/// Plays clips into channels: named numbers that are handed to setters, such as a joint's angle or a panel's
/// opacity. Each layer is in at most one state, and higher layers override lower ones on the channels they
/// drive. While nothing moves it costs nothing.
///
///     animator.Bind("arm", [&arm](float degrees) { arm.SetRotation(degrees); });
///     auto wave = AnimationClip{0.5f, Playback::Loop}.With("arm", {{0, 0}, {0.5f, 90}, {1, 0}});
///     animator.AddState("Wave", std::move(wave));
///     animator.Play("Wave");
class Animator final : public Component {
public:
    /// As a transition's origin, any other state of the layer, or none. As its goal, no state.
    static constexpr std::string_view kAny = "";

    /// The setter gets `rest` while no clip drives the channel. Binding a name again replaces its setter.
    void Bind(std::string channel, std::function<void(float)> setter, float rest = 0);
    /// A child of `parent` that the channel of its name turns, in degrees: the joint of a limb.
    SceneObject& AddJoint(SceneObject& parent, const std::string& name, Vec2 position);
    /// Sets what a clip's event of that name does. It may play another state or destroy the object.
    void OnEvent(std::string name, std::function<void()> action);
    void AddState(std::string name, AnimationClip clip, int layer = 0);
    /// Taken in the first frame in which all conditions hold; earlier transitions come first.
    void AddTransition(std::string_view from, std::string_view to, std::vector<Condition> conditions,
                       float fadeSeconds = 0.1f);

    /// Enters the state on its layer and shows its pose at once. Without a time, a state that is already
    /// playing carries on. An unknown state is logged.
    void Play(std::string_view name, std::optional<float> normalisedTime = std::nullopt);
    /// Leaves the layer without a state.
    void Stop(int layer = 0);

    /// Empty when the layer has no state.
    std::string_view GetState(int layer = 0) const;
    /// 0 to 1.
    float GetNormalisedTime(int layer = 0) const;

    /// Multiplies the pace of every clip; at 0 or below, every clip holds still.
    void SetSpeed(float value);

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// A flag that the transition it allows clears again.
    void SetTrigger(std::string_view name);

private:
    template <class T>
    using Named = std::map<std::string, T, std::less<>>;

    struct Channel {
        std::function<void(float)> setter;
        float rest = 0;
        float wanted = 0;
        std::optional<float> shown;
        float fadeOrigin = 0;
    };

    struct State {
        std::string name;
        AnimationClip clip;
        int layer = 0;
    };

    struct Transition {
        const State* from;
        const State* to;
        std::vector<Condition> conditions;
        float fadeSeconds;
    };

    struct Layer {
        const State* state = nullptr;
        float time = 0;
        std::vector<Transition> transitions;

        bool IsMoving() const;
    };

    struct Parameter {
        float value = 0;
        bool isTrigger = false;
    };

    void OnFrame() override;
    const State* FindState(std::string_view name) const;
    bool Allows(const Transition& transition, const Layer& layer) const;
    bool TakeTransition(Layer& layer);
    /// Writes the names of the events that the layer passes into `passedEvents`, from `count` on.
    void Advance(Layer& layer, float seconds, std::size_t& count);
    void ShowPose();

    Named<Channel> channels;
    Named<State> states;
    Named<Parameter> parameters;
    Named<std::function<void()>> actions;
    std::map<int, Layer> layers;
    float speed = 1;
    float fadeLength = 0;
    float fadeLeft = 0;
    /// Copies, as an action may replace the clip that names them. The strings are reused from frame to
    /// frame, so that a footstep allocates nothing.
    std::vector<std::string> passedEvents;
};

}  // namespace brindlecot
