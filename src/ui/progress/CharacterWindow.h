#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "inventory/InventoryScreen.h"

namespace brindlecot {

class AchievementWindowUI;
class Button;
class SpriteRenderer;
class Widget;

/// The three tabs of the inventory screen, and the two pages that they open in the crafting panel's place:
/// the character page and the guide. It also keeps the record of four armour slots, for which no grid exists.
class CharacterWindow final : public Component, public IAltUI, public IPageTabs {
public:
    void DisplayCharacterWindow() { Display(Tab::Character); }
    /// Opens the inventory screen if need be.
    void DisplayGuideWindow() { Display(Tab::Guide); }

    void BuildWindow(BlockWindow& window) override;
    void ItemsUpdated() override { UpdateCharacterArmour(); }
    /// Also closes the achievements, which a death can leave open over the page as it closes.
    void UiClosed() override;
    void PageShown(const IAltUI* shown) override;

private:
    /// None while a block's window is shown.
    enum class Tab { Character, Crafting, Guide, None };

    void OnCreate() override;
    void Display(Tab wanted);
    void Select(Tab selected);
    void BuildCharacterPage(Widget& page);
    void UpdateCharacterArmour();

    Tab tab = Tab::Crafting;
    Tab opening = Tab::Crafting;
    Button* characterTab = nullptr;
    Button* craftingTab = nullptr;
    Button* guideTab = nullptr;
    std::size_t lastChapterSelected = 0;
    AchievementWindowUI* achievements = nullptr;
    std::array<SpriteRenderer*, 6> armourRenderers{};
};

}  // namespace brindlecot
