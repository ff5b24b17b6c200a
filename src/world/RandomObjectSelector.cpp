/*
 * Draws one outcome at random from entries whose amount N means a chance of 1 in N. Each public
 * function fills a Lottery; two of them then add a last entry for the chance of nothing, and the
 * third leaves it out, so that Draw falls back to the likeliest entry.
 */
#include "world/RandomObjectSelector.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/Engine.h"

namespace brindlecot {

namespace {

/// Weighted outcomes, walked from the most likely to the least.
template <class Outcome>
class Lottery {
public:
    void Add(Outcome outcome, int amount, float modifier) {
        // An amount of 30 with a modifier of 0.4 gives 1 / (0.6 * 30), about 0.056. The amount
        // must not be 0, which would divide by zero.
        entries.push_back({outcome, 1.0 / ((1 - modifier) * static_cast<float>(amount))});
        total += entries.back().weight;
    }

    // When the weights add up to more than 1 this share is negative; it then sorts behind the
    // positive ones, which claim the roll first.
    void GiveRestTo(Outcome nothing) { entries.push_back({nothing, 1 - total}); }
    bool IsEmpty() const { return entries.empty(); }

    /// What no entry claims goes to the most likely one.
    Outcome Draw() {
        std::ranges::stable_sort(entries, std::greater{}, &Entry::weight);
        const double roll = GetEngine().GetRandom().Unit();
        double sum = 0;
        for (const Entry& entry : entries) {
            sum += entry.weight;
            if (roll <= sum) return entry.outcome;
        }
        // With weights 0.25 and 0.1 and no remainder, a roll above 0.35 ends here and goes to the
        // 0.25 entry.
        return entries.front().outcome;
    }

private:
    struct Entry {
        Outcome outcome;
        double weight;
    };

    std::vector<Entry> entries;
    double total = 0;
};

Lottery<const ItemBase*> ItemLottery(std::span<const ItemAndAmount> itemList, float modifier) {
    Lottery<const ItemBase*> lottery;
    for (const ItemAndAmount& entry : itemList) {
        if (entry.amount > 0) lottery.Add(entry.item, entry.amount, modifier);
    }
    return lottery;
}

}  // namespace

const ItemBase& RandomObjectSelector::GetRandomItemFromDropChances(std::span<const ItemAndAmount> itemList,
                                                                   float modifier) {
    Lottery lottery = ItemLottery(itemList, modifier);
    lottery.GiveRestTo(&ItemBase::Empty());
    return *lottery.Draw();
}

const ItemBase* RandomObjectSelector::AlwaysGetRandomItemFromDropChances(
    std::span<const ItemAndAmount> itemList) {
    Lottery lottery = ItemLottery(itemList, 0);
    return lottery.IsEmpty() ? nullptr : lottery.Draw();
}

std::optional<std::size_t> RandomObjectSelector::GetRandomObjectFromDropChances(std::span<const int> amounts,
                                                                                float modifier) {
    Lottery<std::optional<std::size_t>> lottery;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        // Returns before Add would divide by zero, so the first amount of 0 wins without a roll.
        if (amounts[i] == 0) return i;
        lottery.Add(i, amounts[i], modifier);
    }
    lottery.GiveRestTo(std::nullopt);
    return lottery.Draw();
}

}  // namespace brindlecot
