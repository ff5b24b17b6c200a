#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/containers/Drain.h"
#include "engine/scene/Clock.h"

namespace brindlecot {
namespace {

// Long enough to miss the frame in which the timer starts, far too short to miss the next.
constexpr double kShortestDelay = 10 * Clock::kTolerance;

// Keeps a tiny period from firing without end in one frame.
constexpr double kShortestPeriod = 0.001;

}  // namespace

void Scheduler::StartTimer(TaskList& owner, std::string_view name, double delay, double period,
                           std::function<void()> action) {
    Task& task = Open(owner);
    task.name = name;
    task.period = period > 0 && std::isfinite(period) ? std::max(period, kShortestPeriod) : 0;
    task.action = std::move(action);
    Enqueue(task, delay);
}

void Scheduler::StartRoutine(TaskList& owner, Routine routine) {
    Task& task = Open(owner);
    task.routine = std::move(routine);
    Resume(task);
}

void Scheduler::Cancel(TaskList& owner, std::string_view name) {
    for (Task* task = owner.first; task;) {
        Task& current = *std::exchange(task, task->next);
        if (current.name == name) End(current);
    }
}

void Scheduler::CancelAll(TaskList& owner) {
    while (owner.first) End(*owner.first);
}

bool Scheduler::IsPending(const TaskList& owner, std::string_view name) {
    const Task* task = owner.first;
    while (task && task->name != name) task = task->next;
    return task != nullptr;
}

void Scheduler::BeginFrame() {
    thisFrame.swap(nextFrame);
}

void Scheduler::RunDue() {
    const double now = clock.GetTime() + Clock::kTolerance;
    queue.CollectDue(now);
    while (queue.HasReady()) {
        const Ticket ticket = queue.TakeReady();
        FetchAhead();
        if (ticket.IsValid()) Fire(ticket);
    }
    for (const Ticket& ticket : thisFrame) ResumeValid(ticket);
    thisFrame.clear();
}

// In a large world most of a busy frame is spent waiting for memory, so what a firing reads is fetched in
// stages while the tasks before it run: its task four places ahead; three ahead, its owner, which the task
// names; two ahead, what the owner says it reads beyond itself, its records and neighbours.
void Scheduler::FetchAhead() const {
    constexpr std::size_t kTaskAhead = 3;  // places after the next ticket
    if (const Ticket* ticket = queue.Peek(kTaskAhead)) Prefetch(ticket->task, sizeof(Task) / kCacheLineBytes);
    // A cancelled ticket may lead to a recycled task, which names no owner and fetches no lines, or to
    // another owner's: a fetch in vain, and harmless.
    if (const Ticket* ticket = queue.Peek(kTaskAhead - 1))
        Prefetch(ticket->task->owner, ticket->task->ownerLines);
    if (const Ticket* ticket = queue.Peek(kTaskAhead - 2); ticket && ticket->IsValid())
        ticket->task->owner->FetchAhead();
}

// Routines that wait again while the list is walked wait for the next frame's end.
void Scheduler::RunEndOfFrame() {
    Drain(endOfFrame, spareEndOfFrame, [this](const Ticket& ticket) { ResumeValid(ticket); });
}

Scheduler::Task& Scheduler::Open(TaskList& owner) {
    if (spareTasks.empty()) spareTasks.push_back(&tasks.emplace_back());
    Task& task = *spareTasks.back();
    spareTasks.pop_back();

    task.serial = ++lastSerial;
    task.owner = &owner;
    task.ownerLines = owner.lines;
    task.link = &owner.first;
    task.next = std::exchange(owner.first, &task);
    if (task.next) task.next->link = &task.next;
    return task;
}

// A task may cancel itself, or destroy its owner, while it runs: its code is freed only afterwards.
void Scheduler::End(Task& task) {
    task.serial = 0;
    *task.link = task.next;
    if (task.next) task.next->link = task.link;
    if (std::ranges::find(running, &task) == running.end()) Recycle(task);
}

void Scheduler::Recycle(Task& task) {
    task = {};
    spareTasks.push_back(&task);
}

void Scheduler::Enqueue(Task& task, double delay) {
    queue.Push({clock.GetTime() + (delay > kShortestDelay ? delay : kShortestDelay), task.serial, &task});
}

void Scheduler::Fire(const Ticket& ticket) {
    Task& task = *ticket.task;
    if (task.routine) return Resume(task);

    running.push_back(&task);
    if (task.period == 0) End(task);
    task.action();
    running.pop_back();
    if (ticket.IsValid()) {
        queue.Push({ticket.due + task.period, ticket.serial, &task});
    } else {
        Recycle(task);
    }
}

void Scheduler::Resume(Task& task) {
    running.push_back(&task);
    const Wait* wait = task.routine.Resume();
    running.pop_back();
    if (task.serial == 0) return Recycle(task);
    if (!wait) return End(task);

    switch (wait->until) {
        case Wait::Until::GameTimePassed: Enqueue(task, wait->seconds); break;
        case Wait::Until::NextFrame: nextFrame.push_back({0, task.serial, &task}); break;
        case Wait::Until::EndOfFrame: endOfFrame.push_back({0, task.serial, &task}); break;
    }
}

void Scheduler::ResumeValid(const Ticket& ticket) {
    if (ticket.IsValid()) Resume(*ticket.task);
}

}  // namespace brindlecot
