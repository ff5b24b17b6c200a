/*
 * Holds answers back and runs them from the frame callback, which stays requested while replies
 * are pending. The fault plan is asked when the call is made: it may lose the call, so that its
 * callback never runs, delay it or have it refused.
 */
#include "services/local/ReplyQueue.h"

#include "engine/Engine.h"

namespace brindlecot {

void ReplyQueue::Post(ServiceCall call, StatusCallback done, std::function<ServiceStatus()> work) {
    Enqueue(call, [done = std::move(done), work = std::move(work)](bool refused) {
        const ServiceStatus status = refused ? ServiceStatus::Refused : work();
        if (done) done(status);
    });
}

void ReplyQueue::Enqueue(ServiceCall call, std::function<void(bool)> answer) {
    const Fault fault = faultPlan.GetFault(call);
    if (fault.lost) return;
    const Clock& clock = GetEngine().GetClock();
    pending.push_back(
        {clock.GetFrameCount(), clock.GetUnscaledTime() + fault.delay, fault.fails, std::move(answer)});
    Request(Call::Frame);
}

void ReplyQueue::OnFrame() {
    const Clock& clock = GetEngine().GetClock();
    // True means keep waiting, so the due replies gather at the back in their order. A reply
    // queued this frame waits even without a delay.
    const auto due = std::ranges::stable_partition(pending, [&clock](const Reply& reply) {
        return reply.frame == clock.GetFrameCount() || reply.dueTime > clock.GetUnscaledTime();
    });
    // Taken out first: an answer may make further calls.
    const std::vector<Reply> replies(std::move_iterator(due.begin()), std::move_iterator(due.end()));
    pending.erase(due.begin(), due.end());
    for (const Reply& reply : replies) reply.answer(reply.refused);
    // Tested after the answers, which may have queued new replies.
    if (pending.empty()) Release(Call::Frame);
}

}  // namespace brindlecot
