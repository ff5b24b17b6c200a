#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/containers/CalendarQueue.h"
#include "engine/scene/Prefetch.h"
#include "engine/scene/Routine.h"

namespace brindlecot {

class Clock;

/// Runs the timers and routines of all components, ordered by due time and then by start order.
/// Components use it through their own StartTimer and StartRoutine.
class Scheduler {
    struct Task;

public:
    /// The tasks of one owner, which derives from it and must cancel them before it goes.
    class TaskList {
    public:
        bool IsEmpty() const { return first == nullptr; }

    protected:
        virtual ~TaskList() = default;

        /// How much of the owner a firing reads, fetched from the list on: its whole size, say. The last
        /// line is for a list that starts within one.
        void SetExtent(std::size_t bytes) {
            lines = static_cast<std::uint8_t>(
                std::clamp<std::size_t>(bytes / kCacheLineBytes + 1, 1, kMostLines));
        }

        /// Asks memory for what the owner's next firing reads beyond the owner itself, while the tasks
        /// before it run. It only prefetches, and changes nothing.
        virtual void FetchAhead() const {}

    private:
        friend Scheduler;
        static constexpr std::size_t kMostLines = 16;

        Task* first = nullptr;
        std::uint8_t lines = 4;
    };

    explicit Scheduler(const Clock& clock) : clock(clock) {}

    /// A period of 0 fires once. A delay of 0 means the next frame.
    void StartTimer(TaskList& owner, std::string_view name, double delay, double period,
                    std::function<void()> action);
    void StartRoutine(TaskList& owner, Routine routine);

    void Cancel(TaskList& owner, std::string_view name);
    void CancelAll(TaskList& owner);
    static bool IsPending(const TaskList& owner, std::string_view name);

    /// How many timers and routines are waiting, over all owners.
    std::size_t CountPending() const { return tasks.size() - spareTasks.size(); }

    void BeginFrame();
    void RunDue();
    void RunEndOfFrame();

private:
    /// What a firing reads fills the first cache line. The second holds the links to the owner's other
    /// tasks, read only when a task starts or ends, and a copy of how much of the owner to fetch ahead of a
    /// firing, so that fetching it need not read the owner first.
    struct alignas(kCacheLineBytes) Task {
        std::uint64_t serial = 0;  ///< Start order; 0 once the task has ended.
        double period = 0;
        std::function<void()> action;
        Routine routine;
        const TaskList* owner = nullptr;  ///< Lies within the component that owns the task.

        Task* next = nullptr;
        Task** link = nullptr;  ///< The pointer in its owner's list that leads to this task.
        std::string_view name;
        std::uint8_t ownerLines = 0;
    };

    /// A place in a queue. Cancelling leaves it there, to be recognised by its serial and skipped.
    struct Ticket {
        double due;
        std::uint64_t serial;
        Task* task;

        bool IsValid() const { return task->serial == serial; }
        bool operator<(const Ticket& other) const {
            return due != other.due ? due < other.due : serial < other.serial;
        }
    };

    Task& Open(TaskList& owner);
    void End(Task& task);
    void Recycle(Task& task);
    void Enqueue(Task& task, double delay);
    void FetchAhead() const;
    void Fire(const Ticket& ticket);
    void Resume(Task& task);
    /// Unless the ticket was cancelled.
    void ResumeValid(const Ticket& ticket);

    const Clock& clock;
    std::deque<Task> tasks;
    std::vector<Task*> spareTasks;
    CalendarQueue<Ticket> queue;
    std::vector<Ticket> thisFrame;
    std::vector<Ticket> nextFrame;
    std::vector<Ticket> endOfFrame;
    std::vector<Ticket> spareEndOfFrame;  ///< Empty; kept for its memory.
    std::vector<const Task*> running;     ///< Innermost last: an action may start a routine at once.
    std::uint64_t lastSerial = 0;
};

}  // namespace brindlecot
