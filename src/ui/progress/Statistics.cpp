#include "ui/progress/Statistics.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/Localisation.h"
#include "core/Stats.h"
#include "ui/PlayTime.h"
#include "ui/progress/ProgressManager.h"

namespace brindlecot {

namespace {

std::string Line(std::string_view key, std::string_view value) {
    return fmt::format("{}: <b><color=#FFD904>{}</color></b>", Localised(key), value);
}

// Whatever is crafted is picked up from the output slot too.
float ShownValue(const ProgressManager& progress, std::string_view eventName) {
    const float value = progress.GetStat(eventName);
    return eventName == Stats::kItemsPickedUp ? std::max(value - progress.GetStat(Stats::kItemsCrafted), 0.0f)
                                              : value;
}

}  // namespace

std::vector<std::string> ListStatistics(const ProgressManager& progress, float secondsPlayed) {
    std::vector<std::pair<float, const TrackerWrapper*>> statOrder;
    for (const TrackerWrapper& tracker : GetData().GetTrackers()) {
        if (tracker.IsVisible) statOrder.emplace_back(ShownValue(progress, tracker.eventName), &tracker);
    }
    // The trackers lie in one array, so of two equal values the later comes first.
    std::ranges::sort(statOrder, std::greater());

    std::vector lines{Line("Time Played", PlayTimeText(secondsPlayed).Resolve())};
    for (const auto& [value, tracker] : statOrder)
        lines.push_back(Line(tracker->statDisplayName, fmt::to_string(value)));
    return lines;
}

}  // namespace brindlecot
