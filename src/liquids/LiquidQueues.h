#pragma once

#include <functional>
#include <list>
#include <set>
#include <unordered_map>
#include <vector>

#include "liquids/LiquidZone.h"

namespace brindlecot {

/// The work queues of one liquid on one layer, each under the cell for which it was made. They take their
/// turns in the order in which they were made, except that a new queue takes the place of the one dropped
/// last. Empty queues cost nothing.
class LiquidQueues {
public:
    /// Empty queues count.
    bool HasQueues() const { return !places.empty(); }

    /// Appends to the queue under `key`, which is made if need be.
    void Append(Cell key, const LiquidZone& zone);
    /// The same, unless that queue holds an equal item.
    void AppendOnce(Cell key, const LiquidZone& zone);

    /// Drops the items for that cell from every queue.
    void DropItems(Cell cell);

    /// Gives each queue one turn: its first item, and the next too if that lies on the same row. Queues made
    /// meanwhile wait for the next pass. Then drops the last of the queues that were empty.
    void RunPass(const std::function<void(Cell key, const LiquidZone&)>& process);

private:
    struct LiquidZonesQueue {
        Cell key;
        std::uint64_t madeInPass = 0;
        std::list<LiquidZone> liquidZones;
    };

    std::size_t FindOrAdd(Cell key);
    void DropEmptyQueue(std::size_t place);
    LiquidZone TakeFirst(std::size_t place);
    void FileAsEmptyIfSo(std::size_t place);

    std::vector<LiquidZonesQueue> queues;
    std::unordered_map<Cell, std::size_t> places;
    std::vector<std::size_t> freePlaces;
    std::set<std::size_t> busyPlaces;
    std::set<std::size_t> emptyPlaces;

    /// For each item, its cell and the place of its queue.
    std::unordered_multimap<Cell, std::size_t> queuedIn;
    std::uint64_t pass = 0;
};

}  // namespace brindlecot
