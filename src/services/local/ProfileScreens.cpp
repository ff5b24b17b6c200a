/*
 * Builds the achievements and leaderboards windows from the listings and a profile. Each show
 * function opens a dialog, lays out its frame and has a helper add one card for each listing, in
 * the order given. The widgets are filled once, from the values at that moment, so a later change
 * to the profile shows when the window is next opened.
 */
#include "services/local/ProfileScreens.h"

#include "engine/widgets/Widgets.h"
#include "services/local/LocalProfile.h"
#include "services/local/ServiceDialog.h"

namespace brindlecot::ProfileScreens {
namespace {

constexpr Vec2 kWindowSize{980, 640};
constexpr float kCardHeight = 96;
constexpr float kLockedAlpha = 0.4f;
// One colour for each rank, best first. AddLeaderboard loops over this array, so its length sets
// the number of lines on a card.
constexpr std::array<Colour, LocalProfile::kRanks> kMedals{Theme::kYellow, Theme::kSand, Theme::kOrange};

// Returns the inner icon, not the slot, so that a caller can fade the icon and leave its frame at
// full strength. A listing without a sprite gets the trophy.
Picture& AddBadge(Widget& parent, const Place& place, const ServiceListing& listing, bool earned) {
    auto& slot = parent.Add<Picture>(place, earned ? "ui_slot_selected" : "ui_slot");
    return slot.Add<Picture>(Place::Fill(Theme::kGap),
                             listing.sprite.empty() ? "icon_trophy" : listing.sprite);
}

void AddAchievement(Widget& grid, const ServiceListing& listing, double percent) {
    const bool unlocked = percent >= GameService::kComplete;
    auto& card = grid.Add<Picture>(unlocked ? "ui_card" : "ui_inset");
    card.SetId("achievements." + listing.id);
    auto& row = card.Add<Row>(Place::Fill(Theme::kGap));
    AddBadge(row, Place::Size(72, 72), listing, unlocked).SetAlpha(unlocked ? 1 : kLockedAlpha);
    const TextStyle style = Theme::kText.Sized(22).Left().Coloured(unlocked ? Theme::kInk : Theme::kMuted);
    row.Add<Label>(Place::Fill(), Tr(listing.titleKey), style);
    // Untouched and finished achievements show no figure; 41.7 reads "42%".
    if (!unlocked && percent > 0)
        row.Add<Label>(Place::Width(64), fmt::format("{:.0f}%", percent), Theme::kCaption);
    row.Add<Picture>(Place::Size(40, 40), unlocked ? "icon_tick" : "icon_lock");
}

// Drops the fraction of a second instead of rounding: 3,725,999 ms gives "1:02:05".
std::string FormatTime(std::int64_t milliseconds) {
    const std::chrono::hh_mm_ss time{std::chrono::milliseconds(milliseconds)};
    return fmt::format("{}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

void AddLeaderboard(Widget& row, const ServiceListing& listing, std::span<const std::int64_t> scores) {
    auto& column = row.Add<Picture>(Place::Fill(), "ui_card").Add<Column>(Place::Fill(18));
    AddBadge(column, Place::Size(112, 112), listing, !scores.empty());
    column.Add<Label>(Place::Height(72), Tr(listing.titleKey));
    // Runs over the ranks, not the scores, so a leaderboard with one score still gets its other
    // lines, each with a dash.
    for (std::size_t rank = 0; rank < kMedals.size(); ++rank) {
        auto& line = column.Add<Picture>(Place::Height(60), "ui_inset").Add<Row>(Place::Fill(8));
        line.Add<Picture>(Place::Size(44, 44), "ui_knob", kMedals[rank])
            .Add<Label>(Place::Fill(), std::to_string(rank + 1), Theme::kText.Sized(20));
        line.Add<Label>(Place::Fill(), rank < scores.size() ? FormatTime(scores[rank]) : "-");
    }
}

}  // namespace

void ShowAchievements(Widget& screen, std::span<const ServiceListing> achievements,
                      const LocalProfile& profile) {
    auto& column =
        screen.Add<ServiceDialog>("achievements", Tr("Achievements"), kWindowSize).GetBody().Add<Column>();
    auto& total = column.Add<ProgressBar>("achievements.total", Theme::kAmber);
    auto& list = column.Add<ScrollView>(Place::Fill(), "achievements.list");
    auto& grid = list.Add<GridLayout>(2, Vec2{kStretch, kCardHeight}, Theme::kGap);
    int unlocked = 0;
    for (const ServiceListing& listing : achievements) {
        const double percent = profile.GetProgress(listing.id);
        AddAchievement(grid, listing, percent);
        if (percent >= GameService::kComplete) ++unlocked;
    }
    // An empty list would divide zero by zero. With 3 of 12 unlocked the bar stands at 0.25.
    total.SetValue(
        achievements.empty() ? 0 : static_cast<float>(unlocked) / static_cast<float>(achievements.size()));
    total.SetText(Tr("{0} of {1} unlocked", unlocked, achievements.size()));
}

void ShowLeaderboards(Widget& screen, std::span<const ServiceListing> leaderboards,
                      const LocalProfile& profile) {
    auto& column =
        screen.Add<ServiceDialog>("leaderboards", Tr("Leaderboards"), kWindowSize).GetBody().Add<Column>();
    column.Add<Label>(Place::Height(40), Tr("leaderboards.caption"), Theme::kCaption.Sized(20));
    auto& row = column.Add<Row>(Place::Fill());
    for (const ServiceListing& listing : leaderboards) {
        // The profile is const and may have no entry for this leaderboard, so it is searched, not
        // indexed; a missing entry becomes an empty span and a card of dashes.
        const auto scores = profile.scores.find(listing.id);
        AddLeaderboard(row, listing,
                       scores == profile.scores.end() ? std::span<const std::int64_t>() : scores->second);
    }
}

}  // namespace brindlecot::ProfileScreens
