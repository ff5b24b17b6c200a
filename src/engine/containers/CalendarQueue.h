#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <queue>
#include <span>
#include <utility>
#include <vector>

namespace brindlecot {

/// A priority queue for entries that come due with the passing of time, as timers do. Entries wait in
/// buckets of a fixed stretch of time, so that adding and taking one costs the same however many wait: a
/// heap of a hundred thousand misses the cache at every level. Only the entries of the moment being
/// handled are put in order.
///
/// T has a double `due` and an `operator<` that orders by it first, then breaks ties.
template <typename T>
class CalendarQueue {
public:
    void Push(const T& entry) {
        if (entry.due <= readyUntil) return late.push(entry);
        const std::int64_t index = std::max(IndexOf(entry.due), cursor);
        if (index < cursor + kBuckets) {
            Append(heads[Slot(index)], entry);
        } else {
            later.push(entry);
        }
    }

    /// Readies every entry due at or before `now`, and every entry pushed from now on with such a time, to
    /// be taken in order. `now` never goes back.
    void CollectDue(double now) {
        readyUntil = now;
        const std::int64_t target = std::max(IndexOf(now), cursor);
        while (!later.empty() && IndexOf(later.top().due) < target + kBuckets) {
            Append(heads[Slot(IndexOf(later.top().due))], later.top());
            later.pop();
        }
        ready.erase(ready.begin(), ready.begin() + static_cast<std::ptrdiff_t>(nextReady));
        nextReady = 0;
        const std::int64_t last = std::min(target, cursor + kBuckets - 1);
        for (std::int64_t index = cursor; index <= last; ++index) TakeDue(heads[Slot(index)], now);
        std::sort(ready.begin(), ready.end());
        cursor = target;
    }

    [[nodiscard]] bool HasReady() const { return nextReady < ready.size() || !late.empty(); }

    /// The earliest ready entry, in the order of T.
    [[nodiscard]] T TakeReady() {
        if (!late.empty() && (nextReady == ready.size() || late.top() < ready[nextReady])) {
            const T entry = late.top();
            late.pop();
            return entry;
        }
        return ready[nextReady++];
    }

    /// Most likely the entry that `TakeReady` gives after skipping `ahead` others: worth fetching early.
    [[nodiscard]] const T* Peek(std::size_t ahead) const {
        return nextReady + ahead < ready.size() ? &ready[nextReady + ahead] : nullptr;
    }

private:
    static constexpr double kBucketsPerSecond = 64;
    static constexpr std::int64_t kBuckets = 1 << 14;  // about four minutes ahead; the rest waits in `later`
    static constexpr std::uint32_t kNone = UINT32_MAX;

    /// A bucket is a chain of chunks, so that memory follows the number waiting and a bucket is read in
    /// runs. A chunk that is emptied is reused before the store grows.
    struct Chunk {
        static constexpr std::size_t kSize = 10;
        std::array<T, kSize> entries;
        std::uint32_t count;
        std::uint32_t next;
    };

    struct Later {
        bool operator()(const T& a, const T& b) const { return b < a; }
    };
    using Heap = std::priority_queue<T, std::vector<T>, Later>;

    /// Clamped, as converting a time beyond the range of an index, an endless delay say, would be undefined.
    static std::int64_t IndexOf(double due) {
        constexpr double kFarthest = 0x1p62;
        return static_cast<std::int64_t>(
            std::fmin(std::fmax(std::floor(due * kBucketsPerSecond), -kFarthest), kFarthest));
    }
    static std::size_t Slot(std::int64_t index) { return static_cast<std::size_t>(index & (kBuckets - 1)); }

    void Append(std::uint32_t& head, const T& entry) {
        if (head == kNone || chunks[head].count == Chunk::kSize) {
            std::uint32_t chunk = freeChunks;
            if (chunk == kNone) {
                chunk = static_cast<std::uint32_t>(chunks.size());
                chunks.emplace_back();
            } else {
                freeChunks = chunks[chunk].next;
            }
            chunks[chunk].count = 0;
            chunks[chunk].next = std::exchange(head, chunk);
        }
        Chunk& chunk = chunks[head];
        chunk.entries[chunk.count++] = entry;
    }

    /// Moves the due entries of a bucket to `ready`, and keeps the others in it.
    void TakeDue(std::uint32_t& head, double now) {
        std::uint32_t chain = std::exchange(head, kNone);
        while (chain != kNone) {
            Chunk& chunk = chunks[chain];
            for (const T& entry : std::span(chunk.entries).first(chunk.count)) {
                if (entry.due <= now) {
                    ready.push_back(entry);
                } else {
                    waiting.push_back(entry);
                }
            }
            const std::uint32_t taken = std::exchange(chain, chunk.next);
            chunk.next = std::exchange(freeChunks, taken);
        }
        for (const T& entry : waiting) Append(head, entry);
        waiting.clear();
    }

    std::vector<Chunk> chunks;
    std::uint32_t freeChunks = kNone;
    std::vector<std::uint32_t> heads = std::vector<std::uint32_t>(kBuckets, kNone);
    Heap later;
    std::vector<T> ready;  ///< In order from `nextReady` on.
    std::size_t nextReady = 0;
    Heap late;  ///< Pushed while the due ones are being taken, and due already.
    std::vector<T> waiting;
    std::int64_t cursor = 0;
    double readyUntil = -INFINITY;
};

}  // namespace brindlecot
