/*
 * Checks the guide, with its chapters, objectives and rewards, and the list of achievements, by
 * tapping widgets by id in a new survival world. Progress is not played but reported: the tests
 * send the events that the objectives and trackers count. Where a screen has to follow such a
 * change, they let a moment of game time pass before they look at it.
 */
#include "core/EventManager.h"
#include "player/Player.h"
#include "support/MenuTest.h"
#include "ui/progress/ProgressManager.h"

namespace brindlecot {
namespace {

class GuideTest : public MenuTest {
protected:
    GuideTest() { StartNewSurvivalWorld(); }

    /// Reports the first so many objectives of the chapter.
    void Reach(std::size_t chapter, std::size_t count) {
        const auto& objectives = GetData().GetChapters()[chapter].progressItems;
        // Each event is reported once with the full number it requires, so one report completes an
        // objective. The count must not be larger than the chapter's list, because span's first
        // does not have to check it.
        for (const ProgressItem& objective : std::span(objectives).first(count))
            Track(objective.eventName, static_cast<float>(objective.objectiveNumRequired));
        Run(0.2s);
    }
};

TEST_F(GuideTest, OpensAtTheRewardThatWaitsAndCountsOnlyRewardsOfMoreThanOne) {
    // The first chapter is still unfinished, so the guide must pass it by to open where a reward
    // waits.
    Reach(1, 7);
    SaveAndReload();
    Tap("hud.guide");
    // The first offer shows its 9 units; the fourth shows no number, as a reward of one has none.
    EXPECT_EQ(TextOf("guide.offer.0") + "," + TextOf("guide.offer.3"), "9,");
    for (const char* id : {"guide.claim", "guide.collect"}) Tap(id);
    // The same 9 units must reach the player, after both the claim and the collecting.
    EXPECT_EQ(Count("Dirt"), 9);
}

TEST_F(GuideTest, OpensWithTheNextObjectiveInView) {
    Reach(0, 6);
    Tap("hud.guide");
    Run(0.2s);
    // Rows count from 0, so after six objectives the next one is row 6.
    const Widget* row = GetEngine().GetWidgets().Find("guide.objective.6");
    ASSERT_NE(row, nullptr);
    // As much of its height is visible as it has, so the row is not cut off by the edge of the
    // list.
    EXPECT_NEAR(row->GetVisibleRect().h, row->GetRect().h, 1);
}

TEST_F(GuideTest, AChapterCompletedWhileTheGuideIsOpenOffersItsRewardWhereverItWasScrolled) {
    Reach(0, 6);
    Tap("hud.guide");
    Run(0.2s);
    EXPECT_FALSE(IsShown("guide.claim"));
    auto* objectives = dynamic_cast<ScrollView*>(GetEngine().GetWidgets().Find("guide.objectives"));
    ASSERT_NE(objectives, nullptr);
    objectives->SetScroll(40);
    // Read back instead of taken as 40, so the test holds even where the list limits how far it
    // scrolls.
    const float scrolled = objectives->GetScroll();

    // The six before it are done, so this one completes the chapter while the guide stays open.
    const ProgressItem& last = GetData().GetChapters()[0].progressItems.back();
    Track(last.eventName, static_cast<float>(last.objectiveNumRequired));
    Run(0.2s);
    EXPECT_TRUE(IsShown("guide.claim"));
    EXPECT_EQ(objectives->GetScroll(), scrolled);
}

TEST_F(GuideTest, TheChapterShownPressedAgainStaysWhereItWasScrolled) {
    Tap("hud.guide");
    Run(0.2s);
    auto* objectives = dynamic_cast<ScrollView*>(GetEngine().GetWidgets().Find("guide.objectives"));
    ASSERT_NE(objectives, nullptr);
    objectives->SetScroll(40);
    const float scrolled = objectives->GetScroll();
    // A list too short to scroll would stay at 0, and the check after the tap would then prove
    // nothing.
    ASSERT_GT(scrolled, 0);

    Tap("guide.chapter.0");
    Run(0.2s);
    EXPECT_EQ(objectives->GetScroll(), scrolled);
    // Another chapter starts at its top, so the kept position belongs to pressing the same one.
    Tap("guide.chapter.1");
    Run(0.2s);
    EXPECT_EQ(objectives->GetScroll(), 0);
}

// The guide's first chapter sends the player to the planks: from the guide, as from the bag's button, the
// crafting page opens where they are. Once they are made, it opens on the tab it was left at: after a load,
// the base recipes.
TEST_F(GuideTest, ItsCraftingTabOpensOnTheBlocksUntilThePlanksAreMade) {
    for (const char* id : {"hud.guide", "page.crafting"}) Tap(id);
    EXPECT_TRUE(IsShown("recipe.oak_planks"));

    Tap("inventory.close");
    Reach(0, 5);  // Up to the planks.
    SaveAndReload();
    for (const char* id : {"hud.guide", "page.crafting"}) Tap(id);
    EXPECT_TRUE(IsShown("recipe.workbench"));
    // The planks missing from the page shows that the blocks are no longer the tab it opens on.
    EXPECT_FALSE(IsShown("recipe.oak_planks"));
}

// Below the chapters come the trackers that have an achievement, each shared once it is reached.
TEST_F(GuideTest, TheAchievementsListTheTrackersWithAnAchievementAndShareOnlyThoseReached) {
    std::vector<const TrackerWrapper*> trackers;
    for (const TrackerWrapper& tracker : GetData().GetTrackers()) {
        if (tracker.HasAchievement()) trackers.push_back(&tracker);
    }
    ASSERT_FALSE(trackers.empty());
    // The chapters take the first rows, so the first achievement's row number equals the number of
    // chapters.
    const std::size_t first = GetData().GetChapters().size();
    const auto shared = [this, first](std::size_t row) {
        return IsShown(fmt::format("trophies.share.{}", first + row));
    };
    for (const TrackerWrapper* tracker : trackers) {
        // Track adds to the count, so what is already there is taken off: with 10 required and 3
        // counted it adds 6, which leaves 9, one short.
        Track(tracker->eventName, static_cast<float>(tracker->numRequired - 1) -
                                      ProgressManager::instance->GetStat(tracker->eventName));
    }
    for (const char* id : {"hud.bag", "page.character", "character.achievements"}) Tap(id);
    for (std::size_t row = 0; row < trackers.size(); ++row) EXPECT_FALSE(shared(row)) << row;

    // The one still missing from each, so that every tracker now stands exactly at its
    // requirement.
    for (const TrackerWrapper* tracker : trackers) Track(tracker->eventName, 1);
    // Closed and opened again, so the rows are looked at in a newly opened list.
    for (const char* id : {"trophies.close", "character.achievements"}) Tap(id);
    for (std::size_t row = 0; row < trackers.size(); ++row) EXPECT_TRUE(shared(row)) << row;
    // There is no further row, so trackers without an achievement are not listed after the others.
    EXPECT_FALSE(shared(trackers.size()));
}

TEST_F(GuideTest, TheAchievementsGoWithTheInventoryAtADeath) {
    for (const char* id : {"hud.bag", "page.character", "character.achievements"}) Tap(id);
    ASSERT_TRUE(IsShown("trophies"));
    // The list is open over the inventory at this moment, and it must not be left on the screen.
    Player::instance->KillPlayer();
    Run(0.2s);
    EXPECT_FALSE(IsShown("trophies"));
}

}  // namespace
}  // namespace brindlecot
