/*
 * Builds the crafting panel's widgets once and afterwards only updates them. Button presses go to
 * `RecipeManager`, whose `onChanged` leads back to `Refresh`, which reads the tab, list and
 * selection afresh and sets the widgets from them. Ingredient buttons instead open the shared
 * tooltip, from which `GoToRecipe` can lead on to the recipe that makes the ingredient.
 * Ingredients, hint and spawn buttons share one strip, so `Refresh` has to keep them from showing
 * together.
 */
#include "inventory/crafting/CraftingPanel.h"

#include "core/Localisation.h"
#include "engine/widgets/Widgets.h"
#include "inventory/PlayerInventory.h"
#include "inventory/crafting/Crafting.h"
#include "inventory/crafting/IngredientList.h"
#include "inventory/crafting/RecipeList.h"
#include "inventory/crafting/RecipeManager.h"
#include "inventory/widgets/Slot.h"
#include "inventory/widgets/Stepper.h"
#include "inventory/widgets/Tooltip.h"

namespace brindlecot {
namespace {

struct Tab {
    RecipeCatagory catagory;
    std::string_view icon;
    std::string_view name;
};

// The order here is the order of the buttons, and `RefreshTabs` pairs each entry with the button
// of the same index. `WEAPONSARMOUR` has no entry; `ChangeRecipeCatagory` doesn't open it.
constexpr std::array kTabs{
    Tab{RecipeCatagory::BASE, "icon_tab_base", "Basics"},
    Tab{RecipeCatagory::TOOLS, "icon_tab_tools", "Tools"},
    Tab{RecipeCatagory::BLOCKS, "icon_tab_blocks", "Blocks"},
    Tab{RecipeCatagory::CABLESPIPES, "icon_tab_pipes", "Cables and pipes"},
    Tab{RecipeCatagory::POWEREDMACHINE, "icon_energy", "Powered machines"},
    Tab{RecipeCatagory::MACHINES, "icon_tab_machines", "Workshop"},
    Tab{RecipeCatagory::DECORATIVE, "icon_tab_decorative", "Decoration"},
};

constexpr std::array kFixedSpawnAmounts{1, 16, 64};

constexpr float kMargin = 14;
constexpr float kGap = 6;
constexpr Place kHeadingPlace = Place::Size(-16, 30);
constexpr Place kStripPlace = Place::Height(76);
constexpr Place kActionsPlace = Place::Size(-8, Theme::kSlotSize);
constexpr Place kCraftPlace = Place::Size(200, 68);
constexpr Place kArrowPlace = Place::Size(28, 28);
constexpr Place kSpawnPlace = Place::Size(84, Theme::kTouchSize);
constexpr Place kCustomSpawnPlace = Place::Size(150, Theme::kTouchSize);

}  // namespace

CraftingPanel::CraftingPanel(RecipeManager& recipes, PlayerInventory& player, Tooltip& tooltip)
    : recipes(recipes), player(player), tooltip(tooltip) {
    SetId("crafting");
    auto& column = Add<Column>(Place::Fill(kMargin), kGap);
    AddTabs(column.Add<Row>(Place::Height(Theme::kTouchSize), kGap));
    AddHeading(column.Add(kHeadingPlace));
    list = &column.Add<RecipeList>(recipes, tooltip);
    AddStrip(column.Add<Picture>(kStripPlace, "ui_inset"));
    AddActions(column.Add<Row>(kActionsPlace));
    // Comes last, because `Refresh` uses the widget pointers that the steps above fill in. There
    // is a single callback, so setting it elsewhere would replace this one.
    recipes.onChanged = [this] { Refresh(); };
}

void CraftingPanel::AddTabs(Widget& row) {
    for (const Tab& tab : kTabs) {
        // The reference to `tab` stays valid after the loop, as `kTabs` lasts as long as the
        // program.
        const auto choose = [this, &tab] {
            recipes.ChangeRecipeCatagory(tab.catagory);
            list->SetScroll(0);
            tooltip.Deactivate();
        };
        const std::string id = fmt::format("tab.{}", EnumName(tab.catagory));
        catagoryButtons.push_back(&row.Add<Button>(Place::Fill(), id, Icon{tab.icon}, choose));
    }
}

// Both span the line, at its two ends, which trade places for a script that runs from right to left.
void CraftingPanel::AddHeading(Widget& line) {
    tabName = &line.Add<Label>(Place::Fill(), Text{}, Theme::kCaption.Coloured(Theme::kInk).OneLine().Left());
    tabName->SetId("crafting.tab");
    benchNote = &line.Add<Label>(Place::Fill(), Text{}, Theme::kCaption.Right());
}

void CraftingPanel::AddStrip(Widget& strip) {
    chooseHint = &strip.Add<Label>(Place::Fill(kGap), Tr("crafting.choose"), Theme::kCaption);
    ingredients = &strip.Add<IngredientList>([this](const ItemBase& item) { ShowIngredient(item); });
    creativePanel = &strip.Add<Row>();
    for (int amount : kFixedSpawnAmounts) {
        creativePanel->Add<Button>(
            kSpawnPlace, fmt::format("spawn.{}", amount), fmt::format("×{}", amount),
            [this, amount] { recipes.SpawnSelectedItem(amount); }, ButtonStyle::Primary);
    }
    creativePanel->Add<Stepper>(
        "spawn", [this] { return recipes.GetSpawnAmount(); },
        [this] { recipes.DecreaseCreativeSpawnAmount(); }, [this] { recipes.IncreaseCreativeSpawnAmount(); });
    creativePanel->Add<Button>(
        kCustomSpawnPlace, "spawn.custom", Tr("Make"), [this] { recipes.SpawnSelectedItemCustom(); },
        ButtonStyle::Primary);
}

void CraftingPanel::AddActions(Widget& row) {
    selectedName = &row.Add<Label>(Text{}, Theme::kText.Left());
    craftButton =
        &row.Add<Button>(kCraftPlace, "craft", Tr("Craft"), [this] { recipes.CraftSelectedRecipe(); });
    row.Add<Picture>(kArrowPlace, "icon_arrow_right");
    row.Add<Slot>("output", player.GetOutput(), 0, player.GetHand());
}

void CraftingPanel::Refresh() {
    const bool creative = recipes.IsCreativeList();
    const RecipeBase* recipe = recipes.GetSelectedRecipe();
    const ItemBase* item = recipes.GetSelectedItem();
    RefreshTabs();
    benchNote->SetText(
        creative ? Text{} : Tr(recipes.IsUsingWorkBench() ? "At the workbench" : "crafting.moreAtBench"));
    list->Refresh();
    // A null recipe hides all the ingredient buttons, which leaves the strip to the hint or, in
    // the creative list, to the spawn buttons.
    ingredients->UpdateIngredientList(recipe, player);
    chooseHint->SetVisible(!creative && !recipe);
    creativePanel->SetVisible(creative);
    selectedName->SetText(item ? TrName(item->itemName) : Text{});
    craftButton->SetVisible(!creative);
    // This only chooses the button's style. `CraftItem` makes its own check when the button is
    // pressed, as the inventory may have changed since this refresh.
    const bool ready = recipe && Crafting::CanCraft(player, *recipe, recipes.IsUsingWorkBench());
    craftButton->SetStyle(ready ? ButtonStyle::Primary : ButtonStyle::Plain);
}

void CraftingPanel::RefreshTabs() {
    for (std::size_t index = 0; index < kTabs.size(); ++index) {
        const bool active = kTabs[index].catagory == recipes.GetCatagory();
        catagoryButtons[index]->SetSelected(active);
        if (active) tabName->SetText(Tr(kTabs[index].name));
    }
}

void CraftingPanel::ShowIngredient(const ItemBase& item) {
    tooltip.Activate(item);
    // The button appears only for an ingredient that a recipe makes. It holds a reference to the
    // item, so the definition has to outlive the button.
    if (RecipeManager::CheckIngredientIsCraftable(item))
        tooltip.ShowButton([this, &item] { GoToRecipe(item); });
}

void CraftingPanel::GoToRecipe(const ItemBase& item) {
    // This runs `Refresh` through `onChanged`, so the chosen cell already has the outline that
    // `RevealSelected` looks for below.
    recipes.GoToCraftIngredient(item);
    list->SetScroll(0);
    list->RevealSelected();
    tooltip.Deactivate();
    // The tab change dropped the old selection, so a recipe here means that the wanted one was
    // listed. It isn't when it needs a workbench and none is in use.
    if (recipes.GetSelectedRecipe()) tooltip.Activate(item);
}

}  // namespace brindlecot
