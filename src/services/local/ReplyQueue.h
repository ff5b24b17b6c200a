#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "services/FaultPlan.h"
#include "services/ServiceStatus.h"

namespace brindlecot {

/// Carries out the local services' calls on a later frame, in the order they were made, on unscaled time
/// and as the fault plan allows.
class ReplyQueue final : public Component {
public:
    explicit ReplyQueue(const FaultPlan& faultPlan) : faultPlan(faultPlan) {}

    /// Tells `done` how `work` went; a refused call does no work.
    void Post(ServiceCall call, StatusCallback done, std::function<ServiceStatus()> work);

    /// The same for a call with a result, which starts as `value` and is filled in by `work`.
    template <typename Value, typename Work>
    void Post(ServiceCall call, ResultCallback<Value> done, Value value, Work work) {
        Enqueue(call, [done = std::move(done), value = std::move(value), work](bool refused) mutable {
            const ServiceStatus status = refused ? ServiceStatus::Refused : work(value);
            if (done) done(status, value);
        });
    }

    /// Runs `answer` later, telling it whether the call is refused.
    void Enqueue(ServiceCall call, std::function<void(bool refused)> answer);

private:
    struct Reply {
        std::uint64_t frame;
        double dueTime;
        bool refused;
        std::function<void(bool)> answer;
    };

    void OnFrame() override;

    const FaultPlan& faultPlan;
    std::vector<Reply> pending;
};

}  // namespace brindlecot
