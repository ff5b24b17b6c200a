/*
 * Files each work item under a place, an index into `queues` that stays good while the vector
 * grows. A place in use sits in either busyPlaces or emptyPlaces, and a dropped one waits in
 * freePlaces for reuse. Items come in through Append and go out through TakeFirst or DropItems;
 * queuedIn follows each move with one entry per item, so DropItems visits only queues that hold
 * the cell.
 */
#include "liquids/LiquidQueues.h"

#include <algorithm>
#include <limits>

namespace brindlecot {

void LiquidQueues::Append(Cell key, const LiquidZone& zone) {
    const std::size_t place = FindOrAdd(key);
    std::list<LiquidZone>& zones = queues[place].liquidZones;
    if (zones.empty()) busyPlaces.insert(emptyPlaces.extract(place));
    zones.push_back(zone);
    queuedIn.emplace(zone.pos, place);
}

void LiquidQueues::AppendOnce(Cell key, const LiquidZone& zone) {
    const std::list<LiquidZone>& zones = queues[FindOrAdd(key)].liquidZones;
    if (std::ranges::find(zones, zone) == zones.end()) Append(key, zone);
}

void LiquidQueues::DropItems(Cell cell) {
    const auto [first, last] = queuedIn.equal_range(cell);
    for (auto entry = first; entry != last; ++entry) {
        queues[entry->second].liquidZones.remove_if(
            [cell](const LiquidZone& zone) { return zone.pos == cell; });
        // A queue that held the cell twice comes up twice. The second time nothing is left to
        // remove, and refiling an empty place does nothing.
        FileAsEmptyIfSo(entry->second);
    }
    queuedIn.erase(first, last);
}

void LiquidQueues::RunPass(const std::function<void(Cell, const LiquidZone&)>& process) {
    constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();
    ++pass;
    const std::size_t lastEmpty = emptyPlaces.empty() ? kNowhere : *emptyPlaces.rbegin();

    // By place rather than by iterator: processing an item changes the queues.
    std::size_t place = 0;
    for (auto next = busyPlaces.begin(); next != busyPlaces.end(); next = busyPlaces.upper_bound(place)) {
        place = *next;
        // A queue made during this pass may get a place further on, and the loop would otherwise
        // reach it.
        if (queues[place].madeInPass == pass) continue;

        const LiquidZone zone = TakeFirst(place);
        process(queues[place].key, zone);
        // Looked up only now, since new queues can move the others in memory while process runs.
        // Of items on rows 5, 5, 5 two are taken; of 5, 4 only the first.
        const std::list<LiquidZone>& rest = queues[place].liquidZones;
        if (!rest.empty() && rest.front().pos.y == zone.pos.y) process(queues[place].key, TakeFirst(place));
    }

    // Chosen before the turns began, so another queue that ran dry in this pass stays, and this
    // one is spared if it now holds items.
    if (emptyPlaces.contains(lastEmpty)) DropEmptyQueue(lastEmpty);
}

std::size_t LiquidQueues::FindOrAdd(Cell key) {
    const auto [entry, added] =
        places.try_emplace(key, freePlaces.empty() ? queues.size() : freePlaces.back());
    const std::size_t place = entry->second;
    if (!added) return place;

    if (freePlaces.empty()) {
        queues.emplace_back();
    } else {
        freePlaces.pop_back();
    }
    queues[place].key = key;
    queues[place].madeInPass = pass;
    emptyPlaces.insert(place);
    return place;
}

void LiquidQueues::DropEmptyQueue(std::size_t place) {
    places.erase(queues[place].key);
    emptyPlaces.erase(place);
    freePlaces.push_back(place);
}

LiquidZone LiquidQueues::TakeFirst(std::size_t place) {
    std::list<LiquidZone>& zones = queues[place].liquidZones;
    const LiquidZone zone = zones.front();
    zones.pop_front();
    FileAsEmptyIfSo(place);

    const auto [first, last] = queuedIn.equal_range(zone.pos);
    // Entries with the same cell and place are alike, so either may go, but erasing by cell alone
    // would also lose those of other queues.
    queuedIn.erase(std::find_if(first, last, [place](const auto& entry) { return entry.second == place; }));
    return zone;
}

void LiquidQueues::FileAsEmptyIfSo(std::size_t place) {
    if (queues[place].liquidZones.empty()) emptyPlaces.insert(busyPlaces.extract(place));
}

}  // namespace brindlecot
