/*
 * Plays through falls, hunger, fire, death, attacks and skin changes with a real player in a
 * running world. A test sets a starting state with Vitals().Restore or by giving items, acts
 * through Body(), a placed block or a tapped widget, lets game time pass with Run and reads the
 * state back. The lengths of the runs matter as much as the amounts, because hits and heals follow
 * the game clock. Tests that depend on what a death costs set kDropAllItems themselves first.
 */
#include "core/EventManager.h"
#include "core/StoredSettings.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Camera.h"
#include "engine/widgets/Widgets.h"
#include "environment/creatures/BaseMob.h"
#include "environment/creatures/MobManager.h"
#include "environment/creatures/Skeleton.h"
#include "inventory/PlayerInventory.h"
#include "inventory/widgets/ItemCell.h"
#include "player/PlayerFixture.h"
#include "player/character/SkinManager.h"
#include "player/display/RespawnGrid.h"
#include "ui/progress/ProgressManager.h"

namespace brindlecot {
namespace {

class PlayerVitalsTest : public PlayerFixture {
protected:
    static void Carry(std::initializer_list<const char*> itemNames) {
        for (const char* name : itemNames) Give(name, 3);
    }

    // Counts occupied cells: the projection asks each cell for IsEmpty, and false is the value
    // counted. One item spread over two cells makes two stacks.
    static long CountStacks() {
        const auto count = [](const InventoryScript& grid) {
            return std::ranges::count(grid.GetItems(), false, &ItemAndAmount::IsEmpty);
        };
        return count(GetInventory().GetBag()) + count(GetInventory().GetToolbar());
    }

    // Twenty damage is twice the full health of 10, so the blow kills whatever health is left. The
    // half second lets the death screen come up before its button is tapped. The two seconds
    // outlast the protection after a respawn, without which a second call would not kill.
    void DieAndRespawn() {
        Body().TakeDamage(20, Position());
        Run(0.5s);
        driver->Tap("death.respawn");
        Run(2s);
    }
};

TEST_F(PlayerVitalsTest, AFallHurtsByHalfItsWholeCellsFromSixOn) {
    // A drop counts in whole cells, does half that in damage, rounded down, and nothing below six.
    // So 5.9 counts as 5 and is harmless, 6.2 gives 6 / 2 = 3, 7.9 gives 7 / 2 = 3 and 8.2 gives 8
    // / 2 = 4.
    for (const auto& [drop, damage] : {std::pair{5.9f, 0}, {6.2f, 3}, {7.9f, 3}, {8.2f, 4}}) {
        Vitals().Restore(10, 5);
        Body().Teleport({0, 1 + drop});
        Run(1s);
        EXPECT_EQ(Vitals().GetHealth(), 10 - damage) << drop;
    }
}

TEST_F(PlayerVitalsTest, StarvingStopsAtOneHealthAndFoodHealsAgain) {
    Vitals().Restore(3, 0);
    Run(20s);
    EXPECT_EQ(Vitals().GetHealth(), 1);
    // Hunger stops at 10 however much is added. Health then climbs from 1 to 10 by halves, which
    // takes 18 heals, and a tick costs 0.1 hunger: with the one extra tick, 10 - 19 * 0.1 = 8.1.
    // At two seconds a tick that needs 38 of the 40 seconds.
    Vitals().AddHunger(20);
    EXPECT_FALSE(Vitals().CanEat());
    Run(40s);
    EXPECT_EQ(Vitals().GetHealth(), 10);
    EXPECT_NEAR(Vitals().GetHunger(), 8.1, 0.01)
        << "eighteen heals, and a tick after them that finds health full";
    Vitals().Restore(10, 9.5f);
    EXPECT_FALSE(Vitals().CanEat()) << "no appetite within half a point of full";
}

TEST_F(PlayerVitalsTest, AHealOntoFullHealthEndsTheHealingOneTickLater) {
    // The first tick, after two seconds, fills the health and takes hunger from 8 to 7.9. Healing
    // ends on a tick that finds health already full, not on the one that fills it, hence the
    // further drop to 7.8.
    Vitals().Restore(9.5f, 8);
    Run(2.1s);
    EXPECT_EQ(Vitals().GetHealth(), 10);
    EXPECT_NEAR(Vitals().GetHunger(), 7.9, 0.001);
    Run(2s);
    EXPECT_NEAR(Vitals().GetHunger(), 7.8, 0.001) << "the next tick still spends its hunger";
    Run(6s);
    EXPECT_NEAR(Vitals().GetHunger(), 7.8, 0.001) << "and then the healing has ended";
}

TEST_F(PlayerVitalsTest, ATouchOfLavaBurnsForFiveSeconds) {
    Vitals().Restore(10, 5);
    Place("LavaBlock", Cell{-3, 2});
    Run(0.1s);
    // Takes the player away from the lava, so that what is lost from here on comes from the fire
    // already lit.
    Body().Teleport({15, kStanding});
    Run(8s);
    EXPECT_EQ(Vitals().GetHealth(), 3);

    Vitals().Restore(10, 5);
    Vitals().StartBurning();
    Run(0.1s);
    Place("WaterBlock", Cell{15, 2});
    Run(3s);
    EXPECT_EQ(Vitals().GetHealth(), 9) << "water puts the fire out";
}

// Each burn lasts five seconds, and the next begins at the first touch after it.
TEST_F(PlayerVitalsTest, StayingInLavaBurnsOnPastTheFiveSeconds) {
    Vitals().Restore(10, 5);
    Place("LavaBlock", Cell{-3, 2});
    Run(6.2s);
    EXPECT_EQ(Vitals().GetHealth(), 1) << "seven hits, and two more of the next burn";
}

TEST_F(PlayerVitalsTest, TheHeartsFillByHalves) {
    const Widget& row = *ShownWidget("vitals.health").widget;
    const auto shown = [&row] {
        std::string pips;
        for (const auto& pip : row.GetChildren()) {
            const Sprite* sprite = dynamic_cast<const Picture&>(*pip).GetSprite();
            pips += sprite == Atlas::Get("icon_heart_full")   ? 'F'
                    : sprite == Atlas::Get("icon_heart_half") ? 'H'
                                                              : '.';
        }
        return pips;
    };
    // Health is shown to the nearest half heart: 4.8 lies nearer to 5 than to 4.5 and fills five,
    // while 4.2 lies nearer to 4 and fills four.
    for (const auto& [health, hearts] :
         {std::pair{4.5f, "FFFFH....."}, {4.8f, "FFFFF....."}, {4.2f, "FFFF......"}}) {
        Vitals().Restore(health, 5);
        Run(0.1s);
        EXPECT_EQ(shown(), hearts) << health;
    }
}

TEST_F(PlayerVitalsTest, AStarvingOrBurningPlayerStillDiesInTheKillZone) {
    Vitals().Restore(10, 0);
    Vitals().StartBurning();
    Body().Teleport({40, -50});
    Run(0.2s);
    // With the fire cancelled and starvation unable to take the last point, the kill zone has to
    // finish the player. Ten points at two a second fit into the five seconds left.
    Vitals().CancelBurnDamage();
    Run(5s);
    EXPECT_TRUE(Body().IsDead());
}

TEST_F(PlayerVitalsTest, TheKillZoneHurtsTwiceASecond) {
    Vitals().Restore(10, 5);
    Body().Teleport({40, -50});
    // Hits at about 0, 0.5 and 1 second fall within this time, so 10 - 3 = 7.
    Run(1.1s);
    EXPECT_EQ(Vitals().GetHealth(), 7);
}

TEST_F(PlayerVitalsTest, ARespawnCostsEverythingOrOneOfSeveralStacks) {
    StoredSettings::kDropAllItems.SetOn(false);
    // With the setting off, the first death takes one of the two stacks and the second spares the
    // single one left. Lost stacks vanish instead of lying in the world, as the check on Drops()
    // shows.
    Carry({"Dirt", "Stone"});
    DieAndRespawn();
    EXPECT_EQ(CountStacks(), 1);
    DieAndRespawn();
    EXPECT_EQ(CountStacks(), 1);
    StoredSettings::kDropAllItems.SetOn(true);
    DieAndRespawn();
    EXPECT_EQ(CountStacks(), 0);
    EXPECT_THAT(Drops(), testing::IsEmpty());
}

TEST_F(PlayerVitalsTest, TheStackLeftOffTheDeathScreenIsTheOneLost) {
    StoredSettings::kDropAllItems.SetOn(false);
    Carry({"Dirt", "Stone", "Sand"});
    Body().TakeDamage(20, Position());
    Run(0.5s);
    std::vector<std::string> lost{"Dirt", "Stone", "Sand"};
    for (const char* slot : {"death.slot0", "death.slot1"}) {
        const auto& shown = dynamic_cast<const ItemCell&>(*ShownWidget(slot).widget).GetItem();
        std::erase(lost, shown.itemName);
    }
    // Must stop the test on failure, since lost[0] is read below.
    ASSERT_EQ(lost.size(), 1u);
    driver->Tap("death.respawn");
    EXPECT_EQ(Count(lost[0]), 0);
    EXPECT_EQ(Count("Dirt") + Count("Stone") + Count("Sand"), 6);
}

// Two pickaxes that differ only in their wear are two stacks, and the one kept is the one the screen showed.
TEST_F(PlayerVitalsTest, TheToolLostIsTheOneDrawnNotAnotherOfItsKind) {
    StoredSettings::kDropAllItems.SetOn(false);
    const ItemBase& pickaxe = Item("Stone Pickaxe");
    SlotStore& bag = GetInventory().GetBag().GetStore();
    // A removal that went by the kind of item alone could hit the right pickaxe by luck, so the
    // death is repeated with the bag refilled.
    for (int death = 0; death < 4; ++death) {
        GetInventory().GetBag().ClearInventorys();
        bag.Set(0, {&pickaxe, 1, 7});
        bag.Set(1, {&pickaxe, 1, 3});
        DieAndRespawn();
        ASSERT_EQ(Count("Stone Pickaxe"), 1);
        const int kept = bag.Find(pickaxe.itemID);
        ASSERT_NE(kept, SlotStore::kNoSlot);
        EXPECT_NE(bag[kept].metaData, RespawnGrid::instance->GetItemToRemove()->metaData) << death;
    }
}

TEST_F(PlayerVitalsTest, TheDeathScreenCentresTheStacksKeptUnderItsButtonAndShowsNoneWhenAllAreLost) {
    StoredSettings::kDropAllItems.SetOn(false);
    Carry({"Dirt", "Stone", "Sand"});
    Body().TakeDamage(20, Position());
    Run(0.5s);
    EXPECT_EQ(TextOf("death.price"), "One stack is lost. You keep these:");
    const float middle = driver->Locate("death.respawn").x;
    EXPECT_NEAR((driver->Locate("death.slot0").x + driver->Locate("death.slot1").x) / 2, middle, 0.5f);

    StoredSettings::kDropAllItems.SetOn(true);
    driver->Tap("death.respawn");
    Carry({"Dirt", "Stone", "Sand"});
    // Lets the protection after the respawn run out, or the next blow would bring up no death
    // screen.
    Run(2s);
    Body().TakeDamage(20, Position());
    Run(0.5s);
    EXPECT_EQ(TextOf("death.price"), "Everything you carried is lost.");
    EXPECT_FALSE(driver->IsShown("death.slot0"));
}

TEST_F(PlayerVitalsTest, ARespawnLandsUnhurtAtTheBedOrTheSpawnPoint) {
    Vitals().Restore(10, 2);
    EventManager::TriggerEventWithParameter(Events::kSetPlayerSpawn, {9, 3}, kMainLayer);
    Body().TakeDamage(20, Position());
    Run(0.5s);
    driver->Tap("death.respawn");
    EXPECT_NEAR(Camera::GetMain()->GetObject().GetPosition().x, Position().x, 0.1)
        << "the camera is back at once";
    Run(2s);
    EXPECT_LT(Distance(Position(), {9, kStanding}), 0.02);
    EventManager::TriggerEvent(Events::kResetPlayerSpawn);
    DieAndRespawn();
    EXPECT_LT(Distance(Position(), {0.5f, kStanding}), 0.02);
    EXPECT_EQ(Vitals().GetHealth(), 10);
    EXPECT_EQ(Vitals().GetHunger(), 5);

    // Far longer a fall than the grace after a respawn would last.
    Vitals().Restore(10, 7);
    EventManager::TriggerEventWithParameter(Events::kSetPlayerSpawn, {4, 40}, kMainLayer);
    DieAndRespawn();
    EXPECT_LT(Distance(Position(), {4, kStanding}), 0.02);
    EXPECT_EQ(Vitals().GetHealth(), 10);
    EXPECT_EQ(Vitals().GetHunger(), 7) << "only a hunger below half is raised";
    EXPECT_EQ(ActiveSave().playerSave.health, 10) << "the respawn is saved";
}

TEST_F(PlayerVitalsTest, TheSecondAfterARespawnIsSpared) {
    Body().TakeDamage(20, Position());
    Run(0.5s);
    driver->Tap("death.respawn");
    Run(0.5s);
    Body().TakeDamage(3, Position());
    EXPECT_EQ(Vitals().GetHealth(), 10);
    Run(0.6s);
    Body().TakeDamage(3, Position());
    EXPECT_EQ(Vitals().GetHealth(), 7);
}

TEST_F(PlayerVitalsTest, AReloadKeepsPlaceHealthAndHungerAndEvenADeathWithBothAtZeroCountedOnce) {
    Vitals().Restore(4, 0);
    Body().Teleport({7, kStanding});
    SaveAndReload();
    EXPECT_LT(Distance(Position(), {7, kStanding}), 0.01);
    EXPECT_EQ(Vitals().GetHealth(), 4);
    EXPECT_EQ(Vitals().GetHunger(), 0);

    // Takes exactly the 4 health left while hunger is already 0, so the save holds a dead player
    // with both at zero. If loading counted the death again, the two reloads would push the count
    // past 1.
    Body().TakeDamage(4, Position());
    SaveAndReload();
    SaveAndReload();
    EXPECT_TRUE(driver->IsShown("death.respawn"));
    EXPECT_EQ(GetProgress().GetStat("Deaths"), 1) << "counted once however often the world is loaded";
}

// A swing that strikes something costs a tenth of a point of hunger, and one that strikes nothing is no
// swing.
TEST_F(PlayerVitalsTest, AnAttackReachesTwoCellsAndNotThroughABlock) {
    // The first swing is made from the starting place, which is out of reach; at -2 the player is
    // two cells away and hits.
    MobManager::instance->Spawn(kSkeleton, {0, kStanding});
    const float hunger = Vitals().GetHunger();
    EXPECT_FALSE(Body().Attack(ItemBase::Empty()));
    EXPECT_EQ(Vitals().GetHunger(), hunger);
    Body().Teleport({-2, kStanding});
    EXPECT_TRUE(Body().Attack(ItemBase::Empty()));
    EXPECT_NEAR(hunger - Vitals().GetHunger(), 0.1, 1e-4);
    // A wall in the column between -2 and 0 leaves the distance as it was, so the refusal is due
    // to the blocks.
    Fill("Stone", {-1, 2}, {-1, 3});
    EXPECT_FALSE(Body().Attack(ItemBase::Empty()));
}

TEST_F(PlayerVitalsTest, ASkinIsWornOnlyOnceConfirmedAndIsRemembered) {
    const std::string worn = SkinManager::instance->GetCurrentSkin().productName;
    const std::string other = worn == "Pippin" ? "Marlow" : "Pippin";
    const auto isHighlighted = [this](const std::string& skin) {
        driver->RunFrames(1);
        return dynamic_cast<const Button&>(*ShownWidget("skins." + skin).widget).IsSelected();
    };
    SkinManager::instance->SetupSkinChangeWindow();
    driver->Tap("skins." + other);
    EXPECT_TRUE(isHighlighted(other));
    driver->Tap("skins.close");
    EXPECT_EQ(SkinManager::instance->GetCurrentSkin().productName, worn);

    // Held by reference so that it shows changes made after this line; a copy would keep its old
    // value.
    const int& changes = CountTracked("Skin Changed");
    for (const char* id : {"hud.bag", "page.character", "character.skin"}) driver->Tap(id);
    EXPECT_FALSE(isHighlighted(other)) << "the pick outlasts the window, but not its highlight";
    driver->Tap("skins.confirm");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(SkinManager::instance->IsSkinChangeWindowActive());
    Button& tab = dynamic_cast<Button&>(*ShownWidget("page.character").widget);
    EXPECT_EQ(tab.GetIcon().GetSprite(),
              Atlas::Get(SkinManager::instance->GetCurrentSkin().spritePrefix + "_icon"))
        << "the character tab shows the new head at once";
    SaveAndReload();
    EXPECT_EQ(SkinManager::instance->GetCurrentSkin().productName, other);
}

}  // namespace
}  // namespace brindlecot
