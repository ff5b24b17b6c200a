#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "core/Site.h"
#include "core/interfaces/ItemExchange.h"
#include "engine/scene/Handle.h"

namespace brindlecot {

/// The pipes that wait for room in a block, each once, in the order in which they came.
template <class Pusher>
class PusherList {
public:
    void Add(Pusher& pusher) {
        std::erase(pushers, nullptr);
        if (std::find(pushers.begin(), pushers.end(), &pusher) == pushers.end()) pushers.emplace_back(pusher);
    }
    void Remove(Pusher& pusher) { std::erase(pushers, &pusher); }

    /// `Tell(&IItemPusher::SpaceAdded)`
    void Tell(void (Pusher::*news)()) const {
        // By index, so that a pusher that registers while it is told cannot pull the vector from under the
        // loop. One that left would make the next one miss the news; pushers only restart a timer.
        for (std::size_t index = 0; index < pushers.size(); ++index) {
            if (Pusher* pusher = pushers[index].Get()) (pusher->*news)();
        }
    }

    void FetchAhead() const {
        for (const Handle<Pusher>& pusher : pushers) pusher.FetchAhead();
    }

private:
    std::vector<Handle<Pusher>> pushers;
};

/// The pipes that wait for a block's contents, one under each key.
template <class Puller>
class PullerList {
public:
    /// Only a side can be a key: a puller under no side would be told of news from nowhere.
    void Add(Puller& puller, FacingDirect key) {
        if (IsSide(key)) pullers[static_cast<std::size_t>(key)] = puller;
    }
    void Remove(FacingDirect key) {
        if (IsSide(key)) pullers[static_cast<std::size_t>(key)] = {};
    }

    /// `Tell(&IItemPuller::ItemAdded)`: each is given the key it is under.
    void Tell(void (Puller::*news)(FacingDirect)) const {
        for (std::size_t key = 0; key < pullers.size(); ++key) {
            if (Puller* puller = pullers[key].Get()) (puller->*news)(static_cast<FacingDirect>(key));
        }
    }

    void FetchAhead() const {
        for (const Handle<Puller>& puller : pullers) puller.FetchAhead();
    }

private:
    std::array<Handle<Puller>, kAllSides.size()> pullers;
};

using ItemPushers = PusherList<IItemPusher>;
using ItemPullers = PullerList<IItemPuller>;

}  // namespace brindlecot
