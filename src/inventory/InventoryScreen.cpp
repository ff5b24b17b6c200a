/*
 * Builds the toolbar and the inventory screen above it, and switches the screen's right side
 * between crafting and a block's window. The bag and the crafting panel are made once and then
 * shown or hidden, while a window is added for its owner and removed again. Whether the screen is
 * open is kept in the player's inventory, not here. Closing a window or the screen returns lifted
 * stacks first and then drops what the craft slots hold.
 */
#include "inventory/InventoryScreen.h"

#include "core/CanvasOrder.h"
#include "core/EventManager.h"
#include "core/Stats.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widgets.h"
#include "inventory/PlayerInventory.h"
#include "inventory/StackManager.h"
#include "inventory/crafting/CraftingPanel.h"
#include "inventory/crafting/RecipeManager.h"
#include "inventory/widgets/BagPanel.h"
#include "inventory/widgets/LiftedStacks.h"
#include "inventory/widgets/Slot.h"
#include "inventory/widgets/Tooltip.h"
#include "save/GameManager.h"

namespace brindlecot {
namespace {

constexpr float kGap = 8;
constexpr float kRailWidth = 72;
constexpr Vec2 kLargestFrame{Theme::kReferenceWidth - 2 * InventoryScreen::kMargin, 700};

/// Dims the world, and keeps the frame of the pages and their tabs in the middle of the room above the
/// toolbar.
class Backdrop final : public Panel {
public:
    Backdrop() : Panel(Theme::kScrim), frame(Add<Row>(kGap)) { SetId("inventory"); }

    Row& GetFrame() const { return frame; }

private:
    void ArrangeChildren(Vec2 size) const override {
        // At a height of 720 the room runs from 12 to 720 - 96 - 12 - 8 = 604, so the frame is 592
        // high; from a height of 828 up it stays at 700.
        const float bottom = size.y - InventoryScreen::kToolbarSize.y - InventoryScreen::kMargin - kGap;
        const Rect room = Rect::Between({0, InventoryScreen::kMargin}, {size.x, bottom});
        SetChildRect(frame,
                     Rect::Around(room.Centre(), {kLargestFrame.x, std::min(kLargestFrame.y, room.h)}));
    }

    Row& frame;
};

void AddToolbar(Widget& root, PlayerInventory& player) {
    // The bar hangs on the root, not on the backdrop, so it stays in view while the screen is
    // shut.
    auto& bar = root.Add<Panel>(
        Place::At(Align::Bottom, {0, -InventoryScreen::kMargin}, InventoryScreen::kToolbarSize));
    bar.SetId("toolbar");
    auto& row = bar.Add<Row>(kGap);
    for (int slot = 0; slot < PlayerInventory::kToolbarSlots; ++slot) {
        row.Add<Slot>(fmt::format("toolbar.{}", slot), player.GetToolbar(), slot, player.GetHand());
    }
}

/// The first chapter asks for planks, which are among the blocks, until they have been made.
void PointNewcomersToBlocks(RecipeManager& recipes) {
    // An objective missing from the save counts as unmet, just like one stored as false.
    const bool* met = ActiveSave().progressTracker.SavedObjectives.Find(Stats::kCraftOakPlanks);
    if (GameManager::instance->GetSceneIndex() == Scenes::kSurvival && !(met && *met))
        recipes.ChangeRecipeCatagory(RecipeCatagory::BLOCKS);
}

}  // namespace

void InventoryScreen::OnCreate() {
    PlayerInventory& player = GetInventory();
    // BuildFrame hands out both of these components, so they must exist before it runs.
    recipes = &GetObject().AddComponent<RecipeManager>(player);
    splitter = &GetObject().AddComponent<StackManager>(player);
    root = &GetObject().AddComponent<Canvas>(CanvasOrder::kInventory).Add();
    auto& backdrop = root->Add<Backdrop>();
    screen = &backdrop;
    BuildFrame(backdrop.GetFrame());
    screen->SetVisible(false);
    AddToolbar(*root, player);
    root->Add<LiftedStacks>(player.GetHand());
    Request(Call::AppState);
}

void InventoryScreen::BuildFrame(Widget& frame) {
    pages = &frame.Add<Row>(kGap);
    bagSide = &pages->Add<Column>(Place::Width(BagPanel::kSize.x), kGap);
    bagSide->Add<BagPanel>(GetInventory(), *splitter);
    tooltip = &bagSide->Add<Tooltip>();
    craftingPanel = &pages->Add<CraftingPanel>(*recipes, GetInventory(), *tooltip);

    auto& rail = frame.Add<Column>(Place::Width(kRailWidth), Theme::kPadding);
    rail.Add<Button>(Place::Size(kRailWidth, kRailWidth), "inventory.close", Icon{"icon_close"},
                     [this] { Close(); })
        .BindKey(KeyCode::Escape);
    tabStrip = &rail.Add<Column>(kGap);
}

bool InventoryScreen::IsOpen() const {
    return GetInventory().IsInventoryOpen();
}

void InventoryScreen::Open() {
    Track(Stats::kUseInventory);
    PointNewcomersToBlocks(*recipes);
    OpenOnCrafting();
}

void InventoryScreen::OpenFromBench() {
    // Set before the recipes are populated. CloseWindow leaves it alone, and Close takes it back.
    recipes->SetUsingWorkBench(true);
    OpenOnCrafting();
}

void InventoryScreen::OpenOnCrafting() {
    RemoveWindow();
    ShowCrafting();
    SetOpen(true);
}

void InventoryScreen::Close() {
    recipes->SetUsingWorkBench(false);
    // The hand is emptied first, so that anything it returns to the craft slots falls with the
    // rest.
    RemoveWindow();
    EmptyCraftSlots();
    SetOpen(false);
}

void InventoryScreen::ShowWindow(IAltUI& owner) {
    // An earlier window goes first, and its owner hears UiClosed before the new one is built.
    // CloseWindow also brings back the crafting panel, which is hidden again below.
    if (IsOpen()) CloseWindow();
    window = pages->Add<BlockWindow>(owner, GetInventory().GetHand());
    owner.BuildWindow(*window);
    if (tabs) tabs->PageShown(&owner);
    craftingPanel->SetVisible(false);
    // A large window takes the bag's side as well. It is asked only after its owner has built it.
    bagSide->SetVisible(!window->IsLarge());
    SetOpen(true);
    // Frame calls are needed only while a window stands; RemoveWindow releases them.
    Request(Call::LateFrame);
}

void InventoryScreen::CloseWindow() {
    RemoveWindow();
    EmptyCraftSlots();
    ShowCrafting();
}

void InventoryScreen::ReturnToCrafting() {
    // The tab is chosen before CloseWindow populates the recipes.
    PointNewcomersToBlocks(*recipes);
    CloseWindow();
}

void InventoryScreen::SetHidden(bool hidden) {
    if (hidden) GetInventory().GetHand().PutBackAll();
    // The root holds the toolbar too, and the open state stays as it was.
    root->SetVisible(!hidden);
}

void InventoryScreen::OnLateFrame() {
    // The owner may vanish while its window is up. RemoveWindow then finds no owner and skips
    // UiClosed.
    if (window && !window->GetOwner()) CloseWindow();
}

void InventoryScreen::OnAppPause(bool paused) {
    OnAppFocus(!paused);
}

void InventoryScreen::OnAppFocus(bool focused) {
    if (focused) return;
    GetInventory().GetHand().PutBackUndragged();
    tooltip->Deactivate();
}

void InventoryScreen::ShowCrafting() {
    recipes->CallPopulate();
    craftingPanel->SetVisible(true);
    bagSide->SetVisible(true);
    if (tabs) tabs->PageShown(nullptr);
}

void InventoryScreen::SetOpen(bool open) {
    if (open) {
        screen->Show();
    } else {
        screen->SetVisible(false);
    }
    GetInventory().SetInventoryOpen(open);
}

void InventoryScreen::RemoveWindow() {
    GetInventory().GetHand().PutBackAll();
    tooltip->Deactivate();
    if (!window) return;
    // Read before Remove takes the window away. The owner is told last, when its window is already
    // gone.
    IAltUI* owner = window->GetOwner();
    window->Remove();
    Release(Call::LateFrame);
    if (owner) owner->UiClosed();
}

void InventoryScreen::EmptyCraftSlots() {
    GetInventory().GetSplitter().EmptyItems();
    GetInventory().GetOutput().EmptyItems();
    GetInventory().RefreshHeldItem();
}

}  // namespace brindlecot
