/*
 * Checks what playing a survival world earns: chapters and their rewards, statistics, milestones,
 * adverts and the screenshot mode. The fixture starts a new world, and the tests feed the progress
 * manager directly or through tracked events instead of playing each objective out. Results are
 * read from the statistics, the inventory, the save and the screen. Reloading the world, or
 * starting another, shows which facts belong to a world and which to the app.
 */
#include "core/EventManager.h"
#include "core/StoredSettings.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "environment/LightController.h"
#include "inventory/PlayerInventory.h"
#include "save/WorldFiles.h"
#include "support/MenuTest.h"
#include "ui/adverts/AdRewards.h"
#include "ui/hud/UIManager.h"
#include "ui/progress/ProgressManager.h"
#include "ui/progress/Statistics.h"
#include "ui/sharing/ScreenShotSystem.h"

namespace brindlecot {

namespace {

using testing::HasSubstr;

// A new world already gives the player these. They are taken off the count of carried items, and
// they also count as picked up.
constexpr int kStartingTorches = 3;

class ProgressTest : public MenuTest {
protected:
    ProgressTest() {
        driver->ReachMenu();
        StartNewSurvivalWorld();
        Run(0.5s);
    }

    static ProgressManager& Progress() { return *ProgressManager::instance; }
    static const Chapter& ChapterAt(std::size_t number) { return GetData().GetChapters()[number]; }

    // Reports every objective's full number in one go, so a chapter is completed without the items
    // themselves. The bag therefore stays as it was.
    static void Complete(std::size_t number) {
        for (const ProgressItem& objective : ChapterAt(number).progressItems)
            Track(objective.eventName, static_cast<float>(objective.objectiveNumRequired));
    }

    static int CountCarried() {
        int units = 0;
        // Adds up all known items, since the reward is drawn and its kind is not known beforehand.
        // In a new world the result is 0.
        for (const ItemBase* item : GetData().ReturnAllItems()) units += Count(item->itemName);
        return units - kStartingTorches;
    }

    /// Returns how many units the chosen reward holds.
    int StartAdvert() {
        Run(1s);
        Tap("hud.adverts");
        // The offer and the amount are both read before the choice is confirmed, while the window
        // still shows them.
        offered = ReadOffer();
        Tap("adverts.0");
        const int amount = std::stoi(TextOf("adverts.0"));
        Tap("adverts.confirm");
        Run(1s);
        return amount;
    }

    /// The amounts of the rewards in the open selection window, which tell the first bracket's apart.
    std::vector<std::string> ReadOffer() const {
        std::vector<std::string> amounts;
        // The entries are numbered from 0 without gaps, so the first one not shown ends the list.
        for (std::size_t i = 0; IsShown(fmt::format("adverts.{}", i)); ++i)
            amounts.push_back(TextOf(fmt::format("adverts.{}", i)));
        return amounts;
    }

    std::vector<std::string> offered;
};

TEST_F(ProgressTest, AnObjectiveWaitsForItsNumberAndAnUntrackedStatLeavesNoTrace) {
    const ProgressItem& planks = ChapterAt(0).progressItems[4];
    for (int unit = 1; unit <= planks.objectiveNumRequired; ++unit) {
        // Asked before each unit, the last included, so the objective must be done exactly at its
        // number and not one earlier.
        EXPECT_FALSE(Progress().IsDone(planks));
        Progress().ItemCrafted(Item("Oak Planks"));
    }
    EXPECT_TRUE(Progress().IsDone(planks));

    Track("Juggling");
    // No entry may be made for a name nothing asks for, or the save would fill up with them.
    EXPECT_FALSE(ActiveSave().progressTracker.SavedStats.Contains("Juggling"));
}

TEST_F(ProgressTest, ItemsCountForTheirFamilies) {
    Progress().ItemCrafted(Item("Stone Axe"));
    Progress().ItemCrafted(Item("Stone Furnace"));
    Progress().ItemCrafted(Item("Ironstone"));
    Progress().ItemPlaced(Item("Carrot Seeds"));
    // The furnace has "Stone" in its name but is no tool, so the stone tools stay at 1. The placed
    // seeds add nothing to the three crafted items.
    for (const char* stat : {"Craft Stone Tool", "Craft Iron Ore", "Plant Seed"})
        EXPECT_EQ(Progress().GetStat(stat), 1) << stat;
    EXPECT_EQ(Progress().GetStat("Items Crafted"), 3);
}

// A chapter found complete as its world loads unlocks what it unlocked, but its fanfare was heard long ago.
TEST_F(ProgressTest, TheFirstChapterUnlocksTheLayersForGoodAndIsCelebratedOnce) {
    EXPECT_FALSE(IsShown("hud.layers"));
    Complete(0);
    EXPECT_EQ(GetEngine().GetAudio().CountPlays("chapter_complete"), 1);
    EXPECT_TRUE(UIManager::instance->CanShowLayer());
    SaveAndReload();  // The app starts afresh, so its audio has played nothing yet.
    EXPECT_TRUE(IsShown("hud.layers"));
    EXPECT_EQ(GetEngine().GetAudio().CountPlays("chapter_complete"), 0);
    EXPECT_TRUE(Progress().IsChapterCompleted(ChapterAt(0).chapterTitle));

    StartNewSurvivalWorld();
    EXPECT_FALSE(IsShown("hud.layers"));
}

TEST_F(ProgressTest, TheGuidePaysARewardOnce) {
    EXPECT_TRUE(IsShown("hud.guide_arrow"));
    Tap("hud.guide");
    EXPECT_EQ(TextOf("guide.count.0"), "0/7");
    EXPECT_FALSE(IsShown("guide.claim"));
    // The chapter is not complete yet, so this must pay nothing. The count of 16 at the end would
    // reveal it.
    Progress().CollectReward(ChapterAt(0));
    Tap("inventory.close");
    EXPECT_FALSE(IsShown("hud.guide_arrow"));

    Complete(0);
    Tap("hud.guide");
    Tap("guide.claim");
    Tap("guide.collect");
    EXPECT_FALSE(IsShown("guide.claim"));
    SaveAndReload();
    Progress().CollectReward(ChapterAt(0));
    // 16 planks are a single payment: neither the early attempt nor the one after the reload has
    // added to them.
    EXPECT_EQ(Count("Oak Planks"), 16);

    // The arrow's mark belongs to the app: even once a later save of the settings has kept it, every new
    // world clears it.
    StoredSettings::kGuidePressed.SetOn(true);
    StoredSettings::Save();
    StartNewSurvivalWorld();
    EXPECT_TRUE(IsShown("hud.guide_arrow"));
}

// Only what enters the bag or the toolbar counts as picked up; the rest falls at the player's feet. The
// first chapter's planks take the one free slot.
TEST_F(ProgressTest, ARewardThatDoesNotFitFallsAtTheFeetAndOnlyWhatFitCountsAsPickedUp) {
    constexpr int kTorchSlots = 1;
    constexpr int kFreeSlots = 1;
    const int slots = static_cast<int>(GetInventory().GetBag().GetItems().size() +
                                       GetInventory().GetToolbar().GetItems().size());
    // Fills every slot but two with full stacks. If there were 40 slots, 38 would hold stone, one
    // the torches, and one would stay free.
    Give("Stone", (slots - kTorchSlots - kFreeSlots) * Item("Stone").stackLimit);
    Complete(0);
    // Taken after the stone and the chapter, either of which may have changed the statistic, so
    // that the difference is the reward's alone.
    const float pickedUp = Progress().GetStat("Items Picked Up");
    Tap("hud.guide");
    Tap("guide.claim");
    Tap("guide.collect");
    Run(0.5s);
    EXPECT_EQ(Progress().GetStat("Items Picked Up") - pickedUp, 16);
    EXPECT_EQ(Count("Oak Planks"), 16);
    for (const auto& [name, amount] : {std::pair{"Dirt", 2}, {"Silk Worm", 2}, {"Apple", 4}})
        EXPECT_EQ(CountDropped(name), amount) << name;
}

TEST_F(ProgressTest, AMilestoneKeepsItsFirstTime) {
    const Chapter& milestone = ChapterAt(3);
    Run(5s);
    Complete(0);
    Complete(3);
    // The first chapter is completed too but gets no time, so not every chapter is a milestone.
    EXPECT_FALSE(ActiveSave().progressTracker.SavedTimes.Contains(ChapterAt(0).chapterTitle));
    const std::int64_t time = ActiveSave().progressTracker.SavedTimes[milestone.chapterTitle];
    // The fixture's half second and the five here make 5,500 milliseconds. The range from 5,500 to
    // 6,100 leaves some room for entering the world.
    EXPECT_NEAR(static_cast<double>(time), 5'800, 300);

    // Marks one objective as open again, so that the chapter can be completed a second time after
    // the reload. The later time must not replace the first.
    ActiveSave().progressTracker.SavedObjectives.Set(milestone.progressItems.front().eventName, false);
    SaveAndReload();
    Run(5s);
    Complete(3);
    EXPECT_EQ(ActiveSave().progressTracker.SavedTimes[milestone.chapterTitle], time);
}

TEST(MilestoneTimeTest, IsHoursMinutesAndSecondsUnpaddedWithTheDaysInTheHours) {
    // 90,061 seconds are 25 hours, which take 90,000, and 61 seconds more, which make 1 minute and
    // 1 second.
    EXPECT_EQ(ScreenShotSystem::FormatMilestoneTime(90'061'000), "25:1:1");
}

TEST_F(ProgressTest, TheFirstTreeIsCountedAcrossAReload) {
    // The tree's logs stand at heights 2 to 5. Two fall before the reload and two after it, so the
    // save has to remember which are gone.
    for (int y : {5, 3}) GetWorld().RemoveTile({{0, y}});
    SaveAndReload();
    GetWorld().RemoveTile({{0, 4}});
    // This would be the fourth tile removed. If tiles were merely counted, the tree would already
    // pass as felled.
    Place("Dirt", Cell{3, 2});
    GetWorld().RemoveTile({{3, 2}});  // Not a log of the tree.
    EXPECT_EQ(Progress().GetStat("ChopTree"), 0);
    GetWorld().RemoveTile({{0, 2}});
    // Removing another block from where a log once stood must not count the tree again.
    Place("Dirt", Cell{0, 5});
    GetWorld().RemoveTile({{0, 5}});
    EXPECT_EQ(Progress().GetStat("ChopTree"), 1);
}

TEST_F(ProgressTest, StatisticsComeHighestFirstAndPickUpsLeaveOutWhatWasCrafted) {
    // With the three torches this makes 60 picked up. Taking off the 15 crafted leaves the 45
    // shown.
    Track("Items Picked Up", 60 - kStartingTorches);
    Track("Items Crafted", 15);
    const std::vector<std::string> lines = ListStatistics(Progress(), 3725);
    // 3,725 seconds are 1 hour, 2 minutes and 5 seconds; the seconds are left out. As the highest
    // number it comes first, before 45 and 15.
    EXPECT_THAT(lines[0], HasSubstr(">1h 2m<"));
    EXPECT_EQ(lines[1], "Items picked up: <b><color=#FFD904>45</color></b>");
    EXPECT_THAT(lines[2], HasSubstr(">15<"));
}

TEST_F(ProgressTest, AnAdvertPaysOnceWhenWatchedToItsEndAndThenMakesANewOffer) {
    StartAdvert();
    Tap("advert.skip");
    Run(10s);
    // The wait gives a late reward time to arrive, but a skipped advert must pay nothing.
    EXPECT_EQ(CountCarried(), 0);

    const int amount = StartAdvert();
    // Keeps the offer the paid advert was chosen from, to compare with the one drawn after the
    // payment.
    const std::vector<std::string> before = offered;
    Run(20s);
    EXPECT_EQ(CountCarried(), amount);
    Tap("hud.adverts");
    EXPECT_NE(ReadOffer(), before);
}

// The main rewards come first, then the alternatives.
TEST_F(ProgressTest, AdvertsOfferTheRewardsOfTheLatestChapterTheyAskFor) {
    // Completing this chapter moves the offer on to the second bracket.
    Complete(1);
    const AdItemBracket& bracket = GetData().GetAdBrackets()[1];
    const auto offer = AdRewards::DrawOffer();
    ASSERT_EQ(offer.size(), static_cast<std::size_t>(bracket.numOfItemsToShow + bracket.numOfAltItemToShow));
    for (std::size_t i = 0; i < offer.size(); ++i) {
        // The position decides which list a reward must come from. With two main items to show,
        // entries 0 and 1 are looked up among the main rewards and the rest among the
        // alternatives.
        const auto& rewards =
            std::cmp_less(i, bracket.numOfItemsToShow) ? bracket.mainRewardItems : bracket.altRewardItems;
        EXPECT_TRUE(std::ranges::any_of(rewards, [&](const ItemAndAmount& reward) {
            return reward.item == offer[i].item;
        })) << i;
    }
}

TEST_F(ProgressTest, AnAdvertThatOutlastsItsWorldPaysNothing) {
    // The advert's answer is held back long enough for another world to be started first. That new
    // world must not receive the reward.
    Faults().AnswerLate(ServiceCall::ShowAd, 3);
    StartAdvert();
    StartNewSurvivalWorld();
    Run(20s);
    EXPECT_EQ(CountCarried(), 0);
}

TEST_F(ProgressTest, TheScreenshotViewZoomsNoCloserThanOneNorFartherThanTheWorldAllows) {
    Tap("hud.pause");
    Tap("pause.screenshot");
    const CellBounds& lit = LightController::instance->GetBounds();
    // The limit is a tenth more than the longer side of the lit area: 100 by 60 cells would give
    // 110.
    const float farthest = 1.1f * static_cast<float>(std::max(lit.top - lit.bottom, lit.right - lit.left));
    Input& input = GetEngine().GetInput();
    // Each pinch brings the fingers from the ends of the screen together, or the other way.
    const auto pinch = [&](float from, float to) {
        // The first finger rests at 100 while the second moves in 50 steps, a frame each, so the
        // gap changes gradually. From 1100 to 120 it shrinks from 1000 to 20 and the view widens.
        input.FingerDown(0, {100, 300});
        input.FingerDown(1, {from, 300});
        driver->RunFrames(1);
        for (int step = 1; step <= 50; ++step) {
            input.FingerMove(1, {from + (to - from) * static_cast<float>(step) / 50, 300});
            driver->RunFrames(1);
        }
        input.FingerUp(1);
        input.FingerUp(0);
        driver->RunFrames(1);
        return Camera::GetMain()->GetOrthographicSize();
    };
    // Four pinches bring the view to its limit; the fifth must leave it there.
    for (int time = 0; time < 4; ++time) pinch(1100, 120);
    EXPECT_FLOAT_EQ(pinch(1100, 120), farthest);
    for (int time = 0; time < 4; ++time) pinch(120, 1100);
    EXPECT_FLOAT_EQ(pinch(120, 1100), 1);
}

TEST_F(ProgressTest, TheScreenshotModePansSurvivesASaveAndShares) {
    Tap("hud.pause");
    Tap("pause.screenshot");
    const Camera& camera = *Camera::GetMain();
    const Vec2 before = camera.GetObject().GetPosition();
    // The finger moves by -4 and -2, so the view has to move by +4 and +2.
    driver->Drag(before + Vec2{2, 1}, before - Vec2{2, 1});
    // The picture follows the finger: the world point under it stays under it, so the view moves against it.
    EXPECT_NEAR(camera.GetObject().GetPosition().x, before.x + 4, 1e-3f);
    EXPECT_NEAR(camera.GetObject().GetPosition().y, before.y + 2, 1e-3f);
    // Entered again, the view starts over the player, and the tap that opened it drags nothing.
    Tap("screenshot.close");
    Tap("hud.pause");
    Tap("pause.screenshot");
    EXPECT_EQ(Camera::GetMain()->GetObject().GetPosition(), before);

    // Saving makes a thumbnail while the mode is open. The clock must still be hidden afterwards,
    // or the save would have ended the mode.
    driver->Save();
    Run(0.2s);
    EXPECT_TRUE(std::filesystem::exists(WorldFiles::GetThumbnailPath(kWorldName)));
    EXPECT_FALSE(IsShown("hud.clock"));
    Tap("screenshot.take");
    Run(0.5s);
    EXPECT_EQ(TextOf("share.text"), "#BrindlecotMobile");
    Tap("share.close");
    Run(0.5s);
    // The clock is back, so closing the share window also leaves the screenshot mode.
    EXPECT_TRUE(IsShown("hud.clock"));
}

}  // namespace

}  // namespace brindlecot
