/*
 * Tests the data against a Road, the list of steps that lead from one thing to another in a new
 * world. Items are judged with every chapter complete, and objectives with just the chapters
 * before their own. Both need the same Road, so it is built once and followed anew for each count
 * of chapters.
 */
#include "content_check/Checks.h"
#include "content_check/Road.h"
#include "core/ItemIds.h"
#include "core/definitions/FoodBase.h"

namespace brindlecot {
namespace {

using namespace ItemIds;

/// Items whose use is a rule of the game, not a step towards another item.
constexpr std::array kUsedByRules{kBoneMeal, kWrench, kTurningKey, kRainCaller};

void CheckItemReach(const DataManager& data, const Road& road, Findings& findings) {
    const Road::Facts facts = road.Follow(data.GetChapters().size());
    for (const ItemBase* item : data.ReturnAllItems()) {
        if (item->itemID == kCreativeBattery || item->itemName == ItemNames::kFillerBlock) continue;
        findings.Expect(facts.contains(item->itemName) || facts.contains(Road::Standing(item->itemName)),
                        *item, "a way to get it in a new survival world");
        // A block passes by being placeable, since the Road has a placing step that needs it.
        findings.Expect(road.IsNeeded(*item) || item->As<FoodBase>() || Contains(kUsedByRules, item->itemID),
                        *item, "a use");
    }
}

}  // namespace

void CheckReach(const DataManager& data, Findings& findings) {
    const Road road(data);
    CheckItemReach(data, road, findings);
    for (const TrackerWrapper& tracker : data.GetTrackers()) {
        const std::string& stat = tracker.eventName;
        findings.Expect(road.IsGiven(Road::Raised(stat)),
                        tracker.objectiveStat ? DataFiles::kChapters : DataFiles::kTrackers, stat,
                        "a stat that the game raises");
    }
    std::size_t chaptersComplete = 0;
    for (const Chapter& chapter : data.GetChapters()) {
        // The count goes up after its use: the first chapter is followed with 0 complete, the
        // second with 1.
        const Road::Facts facts = road.Follow(chaptersComplete++);
        for (const ProgressItem& objective : chapter.progressItems) {
            const std::string stat = Road::Raised(objective.eventName);
            // A stat that no step gives is passed over here, as its chapter is not to blame.
            findings.Expect(facts.contains(stat) || !road.IsGiven(stat), DataFiles::kChapters,
                            objective.title, "it to be within reach by its chapter");
        }
    }
}

}  // namespace brindlecot
