/*
 * Turns wishes such as walking, breaking or crafting into touches on the game's driver, with waits
 * in between. Touches on a site go through Approach, which closes any screen, sees to foes and
 * hunger, walks into reach and picks the layer. LookAfterYourself also runs during waits and
 * between strides, but with a screen open it checks only for death. Slots are looked up by item
 * name at the moment of each drag, so no slot has to be remembered between calls.
 */
#include "game/playthrough/Hands.h"

#include "environment/creatures/MobManager.h"
#include "player/Player.h"
#include "player/body/PlayerVitals.h"
#include "player/control/PlayerController.h"

namespace brindlecot {

namespace {

// Seconds that a person needs.
constexpr double kTapTime = 0.25;
constexpr double kPressTime = 1.5;
constexpr double kLetGoTime = 0.35;

// A little short of the 5 cells that the player reaches, so that a tap at the edge still lands.
constexpr float kReach = 4.9f;
constexpr float kStandingTolerance = 0.3f;
constexpr float kSwordReach = 1.9f;
constexpr float kAlarmRange = 4;
constexpr float kPeckish = 6;
constexpr int kWalkingFinger = 9;

// Returns the first mob in list order that is closer than the range, which need not be the
// nearest.
BaseMob* FindFoe(float range) {
    for (BaseMob* mob : MobManager::instance->GetMobs()) {
        if (Distance(mob->GetPosition(), Hands::GetPosition()) < range) return mob;
    }
    return nullptr;
}

}  // namespace

void Hands::WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds) {
    // Only this loop's own waits count towards the limit, not the time that a fight or a meal
    // takes. With a limit of 5, the 22nd failed check, at 5.25, throws.
    for (double waited = 0; !condition(); waited += kTapTime) {
        if (waited > seconds) throw std::runtime_error(fmt::format("waited in vain for {}", what));
        game.driver->Wait(kTapTime);
        LookAfterYourself();
    }
}

void Hands::Pause(double seconds) {
    game.driver->Wait(seconds);
    LookAfterYourself();
}

void Hands::Press(const std::string& widgetId) {
    game.driver->Tap(widgetId);
    game.driver->Wait(kPressTime);
}

void Hands::WalkTo(int x) {
    const auto ahead = [x] { return static_cast<float>(x) - GetPosition().x; };
    for (int attempt = 0; std::abs(ahead()) > kStandingTolerance; ++attempt) {
        if (attempt > 20)
            throw std::runtime_error(fmt::format("cannot walk from {} to {}", GetPosition().x, x));
        CloseScreen();
        LookAfterYourself();
        // The direction holds for one stride. On the way from 2 to 5 the finger lifts once x
        // passes 4.7; if the player coasts on to 5.5, the next stride goes left.
        const float direction = ahead() > 0 ? 1 : -1;
        game.driver->Down(kWalkingFinger, direction > 0 ? "hud.right" : "hud.left");
        game.driver->RunFrames(2);
        // Arrival, a foe close by and running out of time all end the stride alike: the loop
        // measures the distance again, and LookAfterYourself gets to fight before the next stride.
        std::ignore = game.driver->WaitUntil(
            [&] { return ahead() * direction < kStandingTolerance || FindFoe(kSwordReach); }, 10);
        game.driver->Up(kWalkingFinger);
        game.driver->Wait(kLetGoTime);
    }
}

void Hands::Jump() {
    game.driver->Hold("hud.jump", kTapTime);
    game.driver->Wait(1);
}

void Hands::Select(std::string_view itemName) {
    if (GetInventory().GetHeld().item->itemName == itemName) return;
    std::string slot = FindSlot(itemName);
    if (!slot.starts_with("toolbar")) {
        OpenBag();
        // Slots are taken in turn and start again at 0 after the last, so items fetched one after
        // another land in different slots.
        slot = fmt::format("toolbar.{}", nextToolbarSlot++ % PlayerInventory::kToolbarSlots);
        PutInto(itemName, slot);
    }
    CloseScreen();
    Press(slot);
}

void Hands::Tap(Site site) {
    Approach(site);
    game.driver->Tap(site.cell);
    game.driver->Wait(kTapTime);
}

void Hands::HoldUntil(Site site, const std::function<bool()>& done) {
    Approach(site);
    game.driver->Down(0, site.cell);
    const bool succeeded = game.driver->WaitUntil(done, 20);
    game.driver->Up(0);
    game.driver->Wait(kLetGoTime);
    // A foe nearby excuses the failure. Break then holds again, and Approach lets the player fight
    // first.
    if (!succeeded && !FindFoe(kAlarmRange))
        throw std::runtime_error(fmt::format("\"{}\" at {},{} does not give way", Sandbox::NameAt(site),
                                             site.cell.x, site.cell.y));
}

void Hands::Break(Site site) {
    // The site counts as broken once its name differs from the one at the start, so a block that
    // turns into another also ends the loop.
    const auto isGone = [site, name = Sandbox::NameAt(site)] { return Sandbox::NameAt(site) != name; };
    while (!Sandbox::NameAt(site).empty() && !isGone()) HoldUntil(site, isGone);
}

void Hands::Consume(std::string_view itemName) {
    const int before = Sandbox::Count(itemName);
    Select(itemName);
    CloseScreen();
    // This point is about 6.7 cells away, beyond kReach, so the touch does not work on a block.
    game.driver->Down(0, GetPosition() + Vec2{-6, 3});
    std::ignore = game.driver->WaitUntil([&] { return Sandbox::Count(itemName) < before; }, 5);
    game.driver->Up(0);
    game.driver->Wait(kLetGoTime);
}

void Hands::Fight() {
    const std::string heldBefore = GetInventory().GetHeld().item->itemName;
    CloseScreen();
    if (Sandbox::Count("Wooden Sword") > 0) Select("Wooden Sword");
    // The player stands still and strikes only at foes within 1.9 cells. After 100 rounds, at
    // least 25 seconds, it gives up without throwing.
    for (int round = 0; round < 100 && FindFoe(kAlarmRange); ++round) {
        if (BaseMob* foe = FindFoe(kSwordReach)) game.driver->Tap(foe->GetPosition());
        game.driver->Wait(kTapTime);
    }
    if (Sandbox::Count(heldBefore) > 0) Select(heldBefore);
}

void Hands::OpenBag() {
    if (!InventoryScreen::instance->IsOpen()) Press("hud.bag");
}

void Hands::OpenWindow(Site site) {
    Tap(site);
    // Tap has closed whatever was open before, so a screen that is open now belongs to this site.
    if (!InventoryScreen::instance->IsOpen())
        throw std::runtime_error(Sandbox::NameAt(site) + " does not open");
}

void Hands::CloseScreen() {
    if (InventoryScreen::instance->IsOpen()) Press("inventory.close");
}

void Hands::Craft(const RecipeBase& recipe, int times) {
    Press(fmt::format("tab.{}", EnumName(recipe.catagory)));
    Press("recipe." + recipe.finalItem.item->itemSprite->name);
    for (int i = 0; i < times; ++i) Press("craft");
    if (GetInventory().GetOutput()[0].IsEmpty())
        throw std::runtime_error("cannot craft " + recipe.finalItem.item->itemName);
    TakeFrom("output");
}

void Hands::PutInto(std::string_view itemName, const std::string& slotId) {
    game.driver->Drag(FindSlot(itemName), slotId);
    game.driver->Wait(kPressTime);
}

void Hands::TakeFrom(const std::string& slotId) {
    // The first empty slot is found by the name of the empty item. With a full pack FindSlot
    // throws.
    game.driver->Drag(slotId, FindSlot(ItemBase::Empty().itemName));
    game.driver->Wait(kPressTime);
}

std::vector<ItemAndAmount> Hands::GetPack() {
    std::vector<ItemAndAmount> pack;
    for (const InventoryScript* grid : {&GetInventory().GetToolbar(), &GetInventory().GetBag()})
        std::ranges::copy(grid->GetItems(), std::back_inserter(pack));
    return pack;
}

Vec2 Hands::GetPosition() {
    return Player::instance->GetPosition();
}

bool Hands::IsInReach(Cell cell) {
    return Distance(GetPosition(), cell.Centre()) < kReach;
}

std::string Hands::FindSlot(std::string_view itemName) {
    const std::vector<ItemAndAmount> pack = GetPack();
    const auto found = std::ranges::find(
        pack, itemName, [](const ItemAndAmount& stack) -> std::string_view { return stack.item->itemName; });
    if (found == pack.end()) throw std::runtime_error(fmt::format("no slot holds \"{}\"", itemName));
    // The index runs through the toolbar and on into the bag, so it relies on the order of
    // GetPack: the first index past the toolbar is bag.0.
    const auto slot = found - pack.begin();
    return slot < PlayerInventory::kToolbarSlots
               ? fmt::format("toolbar.{}", slot)
               : fmt::format("bag.{}", slot - PlayerInventory::kToolbarSlots);
}

void Hands::Approach(Site site) {
    CloseScreen();
    LookAfterYourself();
    if (!IsInReach(site.cell)) WalkTo(site.cell.x);
    ChooseLayer(site.layer);
}

void Hands::ChooseLayer(int layer) {
    if (PlayerController::instance->GetInteractionLayer() == layer) return;
    const std::string button = fmt::format("hud.layer.{}", LayerIndex(layer));
    if (!game.driver->IsShown(button)) Press("hud.layers");
    Press(button);
}

void Hands::LookAfterYourself() {
    if (Player::instance->IsDead())
        throw std::runtime_error(
            fmt::format("the player has died at {:.1f},{:.1f}", GetPosition().x, GetPosition().y));
    // The screen is checked first because the exchange sets busy. The other way round, busy would
    // stay set after a return with a screen open, and the player would never eat or fight again.
    if (InventoryScreen::instance->IsOpen() || std::exchange(busy, true)) return;
    if (FindFoe(kAlarmRange)) Fight();
    for (std::string_view food : {"Barley Bread", "Baked Apple", "Carrot", "Apple"}) {
        // Hunger is read again for each food, so at most one of each is eaten, and the apples come
        // last.
        if (Player::instance->GetVitals().GetHunger() > kPeckish || Sandbox::Count(food) == 0) continue;
        const std::string heldBefore = GetInventory().GetHeld().item->itemName;
        Consume(food);
        if (Sandbox::Count(heldBefore) > 0) Select(heldBefore);
    }
    busy = false;
}

}  // namespace brindlecot
