#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "world/NeighbourCache.h"

namespace brindlecot {

/// Which of several equally needy receivers is served first.
enum class Ties {
    TakeTurns,  ///< The last in neighbour order, but whoever led the previous time is set back.
    FirstFoundWins
};

/// The distribution rule of cables, batteries, generators and liquid pipes: an amount is offered in turn to
/// the neighbours that are not full until it runs out. Only the first is sure to be the best: of the highest
/// priority and among those the emptiest, `Ties` choosing among near equals. Behind it come the others that
/// led when they were reached, the latest first, and then the rest in neighbour order.
template <class Receiver>
class Distributor {
public:
    /// Returns what nobody took. `held(receiver)` is what a neighbour holds, or nothing when it is to be
    /// passed over; `offer(receiver, amount)` returns what it takes.
    template <class Held, class Offer>
    float Distribute(const BlockComponent& owner, float amount, Ties ties, Held held, Offer offer) {
        // The offer list grows from the middle: the best so far to the front, the others to the back.
        std::array<Receiver*, 2 * kAllSides.size()> list;
        auto head = list.begin() + kAllSides.size();
        auto tail = head;
        float best = kWorstScore;
        for (const Handle<Receiver>& neighbour : neighbours.Get(owner)) {
            Receiver* receiver = neighbour.Get();
            const std::optional<float> stored =
                receiver && !receiver->IsFull() ? held(*receiver) : std::optional<float>();
            if (!stored) continue;

            const float handicap = ties == Ties::TakeTurns && receiver == lastFirst ? kTurnHandicap : 0;
            const float score =
                *stored + handicap - kPriorityWorth * static_cast<float>(receiver->GetPriority());
            const bool leads = ties == Ties::TakeTurns ? score <= best : score < best;
            *(leads ? --head : tail++) = receiver;
            best = std::min(best, score);
        }

        if (head != tail) lastFirst = *head;
        for (; head != tail && amount > 0; ++head) amount -= offer(**head, amount);
        return amount;
    }

    void FetchAhead() const { neighbours.FetchAhead(); }

private:
    static constexpr float kWorstScore = 1e9f;
    /// One step of priority outweighs all that an ordinary block can hold; the creative battery holds more.
    static constexpr float kPriorityWorth = 100'000;
    /// The previous leader keeps the lead only over neighbours that hold this much more than it, so that
    /// nearly equal ones take turns.
    static constexpr float kTurnHandicap = 200;

    NeighbourCache<Receiver> neighbours;

    /// Only ever compared, never followed, so it may outlive its block. A block made later at the same
    /// address inherits its turn, which changes no more than who is served first, once; a handle would cost a
    /// lookup in every offer.
    const Receiver* lastFirst = nullptr;
};

}  // namespace brindlecot
