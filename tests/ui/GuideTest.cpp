#include "core/EventManager.h"
#include "engine/audio/Audio.h"
#include "support/MenuTest.h"
#include "support/ScreenCheck.h"
#include "ui/progress/ProgressManager.h"

namespace brindlecot {
namespace {

class GuideTest : public MenuTest {
protected:
    GuideTest() { StartNewSurvivalWorld(); }

    /// Reports the first so many objectives of the chapter.
    void Reach(std::size_t chapter, std::size_t count) {
        const auto& objectives = GetData().GetChapters()[chapter].progressItems;
        for (const ProgressItem& objective : std::span(objectives).first(count))
            Track(objective.eventName, static_cast<float>(objective.objectiveNumRequired));
        Run(0.2s);
    }

    static int CountChimes() { return GetEngine().GetAudio().CountPlays("objective_done"); }
};

TEST_F(GuideTest, TheHudNamesTheNextObjectiveAndAnnouncesEachDoneOneOnce) {
    EXPECT_EQ(TextOf("hud.objective"), "First Steps");
    Reach(0, 4);
    Track("Craft Oak Planks", 3);
    Run(0.1s);
    EXPECT_EQ(TextOf("toast.name"), "What Is in the Bag?");
    EXPECT_EQ(TextOf("hud.objective"), "Saw Some Planks  3/8");
    EXPECT_THAT(FindScreenFaults(), testing::IsEmpty());

    Run(5s);
    Reach(0, 4);
    EXPECT_FALSE(IsShown("toast.name"));
    EXPECT_EQ(CountChimes(), 4);
}

TEST_F(GuideTest, AWaitingRewardIsShownUntilItIsCollected) {
    Reach(1, 7);
    EXPECT_EQ(TextOf("toast.heading"), "Chapter complete!");
    SaveAndReload();
    EXPECT_FALSE(IsShown("toast.heading"));
    EXPECT_EQ(TextOf("hud.objective"), "A reward is waiting!");

    for (const char* id : {"hud.objective", "guide.claim", "guide.collect", "inventory.close"}) Tap(id);
    EXPECT_EQ(Count("Dirt"), 9);
    EXPECT_EQ(TextOf("hud.objective"), "First Steps");
}

TEST_F(GuideTest, TheObjectiveLineOpensTheGuideWithThatObjectiveInView) {
    for (const char* id : {"hud.guide", "guide.chapter.5", "inventory.close"}) Tap(id);
    Reach(0, 6);
    Tap("hud.objective");
    Run(0.2s);
    const Widget* row = GetEngine().GetWidgets().Find("guide.objective.6");
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->GetUnclippedRect().h, row->GetRect().h, 1);
}

}  // namespace
}  // namespace brindlecot
