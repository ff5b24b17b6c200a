/*
 * Opens the screens of a survival world, the tooltips of items, the windows of blocks and the
 * tutorial on each device from EveryDevice, and looks for faults in what is shown. Visit taps ids
 * in order and has Check examine each result. Its lists are therefore paths: an id must be within
 * reach on the screen that the tap before it left.
 */
#include "core/EventManager.h"
#include "core/ItemIds.h"
#include "inventory/widgets/Tooltip.h"
#include "player/Player.h"
#include "support/DeviceTest.h"
#include "support/ScreenCheck.h"
#include "ui/tutorial/TutorialManager.h"

namespace brindlecot {

namespace {

/// Visits every screen of a world. Set BRINDLECOT_SHOTS to a folder to get a picture of each.
class ScreensTest : public DeviceTest {
protected:
    ScreensTest() { driver->ReachMenu(); }

    void Check(std::string_view screen) {
        Run(0.3s);
        EXPECT_THAT(FindScreenFaults(), testing::IsEmpty()) << "on " << screen;
        // Language and width are part of the name, so pictures from devices that differ in either
        // do not overwrite each other.
        ShootIfAsked(fmt::format("{}_{}_{}", GetParam().language, GetParam().width, screen));
    }

    void Visit(std::initializer_list<std::string> ids) {
        for (const std::string& id : ids) {
            Tap(id);
            Check(id);
        }
    }
};

TEST_P(ScreensTest, OfASurvivalWorldShowNothingBroken) {
    StartNewSurvivalWorld();
    Run(3s);
    Check("hud");
    Visit({"hud.adverts", "adverts.0", "adverts.confirm", "advert.skip", "hud.guide", "guide.offer.0",
           "guide.item.close"});
    for (std::size_t chapter = 0; chapter < GetData().GetChapters().size(); ++chapter)
        Visit({fmt::format("guide.chapter.{}", chapter)});

    // Progress on the trackers comes before the visit to chapter 3, where guide.claim needs
    // something to claim.
    for (const TrackerWrapper& tracker : GetData().GetTrackers()) Track(tracker.eventName, 99);
    Visit({"guide.chapter.3",
           "guide.claim",
           "guide.share",
           "screenshot.take",
           "share.save",
           "share.close",
           "guide.collect",
           "page.character",
           "character.skin",
           "skins.close",
           "character.achievements",
           "trophies.close",
           "page.crafting",
           "tab.BLOCKS",
           "recipe.oak_planks",
           "inventory.close",
           "hud.layers",
           "hud.layer.3",
           "hud.pause",
           "pause.options",
           "options.close",
           "pause.screenshot",
           "screenshot.close"});
    // Death comes last, since the visits before it need a living player.
    Player::instance->KillPlayer();
    Run(3s);
    Check("death");
}

TEST_P(ScreensTest, OfEveryItemAndBlockShowNothingBroken) {
    StartFlatWorld(true);
    Visit({"hud.bag", "tab.POWEREDMACHINE"});
    for (const ItemBase* item : GetData().ReturnAllItems()) {
        InventoryScreen::instance->GetTooltip().Activate(*item, item->metaData);
        // Called directly rather than through Check, so that no frames run and no picture is taken
        // for each tooltip.
        EXPECT_THAT(FindScreenFaults(), testing::IsEmpty()) << "on the tooltip of " << item->itemName;
    }
    Tap("inventory.close");

    for (const ItemBase* item : GetData().ReturnAllItems()) {
        const bool higherTier = item->itemName.starts_with("Advanced") || item->itemName.starts_with("Elite");
        if (!item->As<BlockBase>() || higherTier) continue;
        constexpr Cell kCell{-1, 2};
        Place(item->itemName, kCell);
        Run(0.25s);
        if (GetWorld().FindBehaviour<IAltUI>({kCell})) {
            driver->Tap(kCell);
            // Stops here if the window stayed shut, as the check and the tap on its close button
            // would make no sense.
            ASSERT_TRUE(IsShown("window")) << item->itemName;
            Check(item->itemName);
            Tap("inventory.close");
        }
        // Frees the cell for the next block.
        GetWorld().RemoveTile({kCell});
    }
}

TEST_P(ScreensTest, OfTheTutorialShowNothingBroken) {
    Tap("menu.tutorial");
    // The tutorial's first hint may already be up behind the loading screen, so both conditions
    // have to hold.
    ASSERT_TRUE(driver->WaitUntil([this] { return IsShown("tutorial.walk") && !IsShown("loading"); }, 10));
    for (float x : {0.0f, 15.0f, 25.0f, 33.0f, 43.0f, 52.0f, 61.0f}) {
        // Stops up to x = 33 start at height 3, those from 43 on at 6. The second that follows
        // gives the player time to land.
        Player::instance->Teleport({x, x > 35 ? 6.0f : 3.0f});
        Run(1s);
        Check(fmt::format("tutorial_{}", x));
    }
    EXPECT_TRUE(IsShown("tutorial.end"));
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreensTest, testing::ValuesIn(EveryDevice()), NameDevice);

}  // namespace

}  // namespace brindlecot
