/*
 * Checks the data of chapters, trackers and adverts and hands what fails to Findings, with the
 * data file it belongs to. CheckProgress goes through the chapters first and fills two sets on the
 * way, one of titles and one of objective names. The adverts come last because the chapters they
 * ask for are looked up in the finished set of titles.
 */
#include <cctype>
#include <set>

#include "content_check/Checks.h"
#include "core/Stats.h"

namespace brindlecot {
namespace {

/// Names that become member names of one table in the world file, where nothing is escaped.
class SavedNames {
public:
    SavedNames(std::string_view file, Findings& findings) : file(file), findings(findings) {}

    void Add(std::string_view name) {
        // The parameter is an unsigned char because std::iscntrl is undefined for the negative
        // values that a signed char gives for bytes above 127.
        const auto needsEscape = [](unsigned char c) { return c == '"' || c == '\\' || std::iscntrl(c); };
        findings.Expect(std::ranges::none_of(name, needsEscape), file, name,
                        "a name without quotes, backslashes or control characters");
        // A name that failed the test above is still kept, so Contains finds it and it is not
        // reported a second time as unknown.
        findings.Expect(names.insert(name).second, file, name, "this name only once");
    }

    bool Contains(std::string_view name) const { return names.contains(name); }

private:
    std::string_view file;
    Findings& findings;
    // These are views, not copies, so the strings passed to Add must outlive this object.
    std::set<std::string_view> names;
};

// All chapters share one set of objectives, so an event name used in two of them is reported at
// the second. The != lets a milestone pass with a leaderboard name, and any other chapter without
// one.
void CheckChapter(const Chapter& chapter, SavedNames& objectives, Findings& findings) {
    findings.Expect(!chapter.progressItems.empty() && !chapter.rewardsItems.empty() &&
                        chapter.achievementSprite && !chapter.achievementName.empty() &&
                        chapter.milestone != chapter.leaderBoardName.empty(),
                    DataFiles::kChapters, chapter.chapterTitle,
                    "objectives, rewards, an achievement, and a leaderboard if it is a milestone");
    for (const ProgressItem& objective : chapter.progressItems) {
        objectives.Add(objective.eventName);
        findings.Expect(objective.image && !objective.info.empty() && objective.objectiveNumRequired > 0,
                        DataFiles::kChapters, objective.title, "an image, a text and a number to reach");
    }
}

void CheckTrackers(const DataManager& data, Findings& findings) {
    SavedNames stats(DataFiles::kTrackers, findings);
    for (const TrackerWrapper& tracker : data.GetTrackers()) {
        stats.Add(tracker.eventName);
        const bool isNamed = !tracker.achievementName.empty() && !tracker.achievementDisplayName.empty();
        findings.Expect(!tracker.HasAchievement() || (isNamed && tracker.achievementSprite),
                        DataFiles::kTrackers, tracker.eventName,
                        "an id, a name and a sprite for its achievement");
        // This holds both ways: a hidden tracker must have no label.
        findings.Expect(tracker.IsVisible != tracker.statDisplayName.empty(), DataFiles::kTrackers,
                        tracker.eventName, "a label if it is visible");
    }
}

void CheckBracket(const AdItemBracket& bracket, const SavedNames& chapters, Findings& findings) {
    const std::string line = fmt::format("line {}", bracket.itemLine);
    findings.Expect(!bracket.mainRewardItems.empty() && bracket.numOfItemsToShow > 0, DataFiles::kAdverts,
                    line, "rewards to show");
    for (const std::string& title : bracket.chapterCompletedRequired) {
        findings.Expect(chapters.Contains(title), DataFiles::kAdverts, line,
                        fmt::format("a chapter \"{}\"", title));
    }
}

}  // namespace

void CheckProgress(const DataManager& data, Findings& findings) {
    SavedNames chapters(DataFiles::kChapters, findings);
    SavedNames objectives(DataFiles::kChapters, findings);
    for (const Chapter& chapter : data.GetChapters()) {
        chapters.Add(chapter.chapterTitle);
        CheckChapter(chapter, objectives, findings);
    }
    // This has to follow the loop, which fills the set.
    findings.Expect(objectives.Contains(Stats::kCraftOakPlanks), DataFiles::kChapters, Stats::kCraftOakPlanks,
                    "an objective of this name");
    CheckTrackers(data, findings);
    for (const AdItemBracket& bracket : data.GetAdBrackets()) CheckBracket(bracket, chapters, findings);
}

}  // namespace brindlecot
