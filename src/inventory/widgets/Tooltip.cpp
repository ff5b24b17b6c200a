/*
 * Turns an item and its metaData into marked-up text, and shows that text in a panel or gives it
 * as one string. Describe writes the paragraphs for both uses. The panel shows either its hint or
 * its content, and Activate and Deactivate switch between them. ShowButton has to follow Activate,
 * which hides the button each time.
 */
#include "inventory/widgets/Tooltip.h"

#include <utility>

#include "core/Localisation.h"
#include "core/definitions/ToolBase.h"
#include "engine/platform/Log.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Widgets.h"

namespace brindlecot {
namespace {

constexpr std::string_view kParagraphBreak = "\n\n";

constexpr float kMargin = 14;
constexpr float kHeadHeight = 40;
constexpr Vec2 kButtonSize{132, Theme::kTouchSize};
constexpr Vec2 kIconSize{kHeadHeight - 4, kHeadHeight - 4};
constexpr Vec2 kNameSize{-kHeadHeight - 6, kHeadHeight};
constexpr Vec2 kNameOffset{0, -2};
constexpr Place kDurabilityPlace = Place::At(Align::BottomLeft, {}, {kStretch, 24});

constexpr TextStyle kNameStyle{.size = 24, .align = TextAlign::Left, .markup = true};
constexpr TextStyle kDescriptionStyle{
    .size = 18, .align = TextAlign::Left, .bold = false, .top = true, .markup = true, .minSize = 11};
constexpr TextStyle kDurabilityStyle{
    .size = 17, .colour = Theme::kMuted, .align = TextAlign::Left, .markup = true};

struct Paragraphs {
    std::string name;
    std::string description;
    std::string durability;  ///< Empty but for a tool with a metaData.
};

// Looked-up words are escaped before the tags go round them, so that a translation with markup
// characters is shown as written. A metaData of 0 means there is no wear to tell. Any other value
// on an item that is not a tool is logged, and the durability stays empty.
Paragraphs Describe(const ItemBase& item, float metaData) {
    Paragraphs paragraphs{fmt::format("<b>{}</b>", EscapeMarkup(LocalisedName(item.itemName))),
                          fmt::format("<color=#000000>{}</color>", EscapeMarkup(Localised(item.itemName)))};
    if (metaData == 0) return paragraphs;
    if (const auto* tool = item.As<ToolBase>()) {
        paragraphs.durability = EscapeMarkup(Localised("Durability: {0}/{1}", metaData, tool->durability));
    } else {
        Log::Warning("Item: {} Has incorrect meta data: {}", item.itemName, metaData);
    }
    return paragraphs;
}

}  // namespace

// The members are initialised in the order of their declaration, so content has to be declared
// before the widgets that are added to it.
Tooltip::Tooltip()
    : hint(Add<Label>(Place::Fill(Theme::kPadding), Tr("inventory.hint"), Theme::kCaption)),
      content(Add(Place::Fill(kMargin), "tooltip")),
      icon(content.Add<Picture>(Place::At(Align::TopLeft, {}, kIconSize))),
      name(content.Add<Label>(Place::At(Align::TopRight, kNameOffset, kNameSize), Text{}, kNameStyle)),
      durability(content.Add<Label>(kDurabilityPlace, Text{}, kDurabilityStyle)),
      description(content.Add<Label>(Text{}, kDescriptionStyle)),
      button(content.Add<Button>(Place::At(Align::BottomRight, {}, kButtonSize), "tooltip.recipe",
                                 Tr("Recipe"))) {
    name.SetId("tooltip.name");
    description.SetId("tooltip.text");
    durability.SetId("tooltip.durability");
    Deactivate();
}

std::string Tooltip::ConstructDataString(const ItemBase& item, float metaData) {
    const Paragraphs paragraphs = Describe(item, metaData);
    std::string data = paragraphs.name;
    data.append(kParagraphBreak).append(paragraphs.description);
    // Without a durability the string ends with the description and has no trailing break.
    if (!paragraphs.durability.empty()) data.append(kParagraphBreak).append(paragraphs.durability);
    return data;
}

void Tooltip::Activate(const ItemBase& item, float metaData) {
    // Each paragraph has a label of its own, so that a description may hold paragraphs too.
    const Paragraphs paragraphs = Describe(item, metaData);
    // Has to come before IsRightToLeft, which is asked about this text.
    name.SetText(paragraphs.name);
    // The icon leads the name, at whichever end a line of its script begins.
    const bool mirrored = name.IsRightToLeft();
    icon.SetPlace(Place::At(mirrored ? Align::TopRight : Align::TopLeft, {}, kIconSize));
    name.SetPlace(Place::At(mirrored ? Align::TopLeft : Align::TopRight, kNameOffset, kNameSize));
    description.SetText(paragraphs.description);
    durability.SetText(paragraphs.durability);
    icon.SetSprite(item.itemSprite);
    // Has to come before SetButtonVisible, which reads this visibility to decide how far down the
    // description may reach.
    durability.SetVisible(!durability.GetText().empty());
    SetButtonVisible(false);
    content.SetVisible(true);
    hint.SetVisible(false);
}

void Tooltip::ShowButton(std::function<void()> goToRecipe) {
    // Replaces the action left from an earlier item, which hiding the button does not clear.
    button.onClick = std::move(goToRecipe);
    SetButtonVisible(true);
}

// The texts and the button keep their state while hidden; the next Activate sets them again.
void Tooltip::Deactivate() {
    content.SetVisible(false);
    hint.SetVisible(true);
}

void Tooltip::SetButtonVisible(bool shown) {
    button.SetVisible(shown);
    // The description gets what the others leave: it starts 40 down, below the name, stops 24
    // short of the bottom when there is a durability, and stays 132 and a gap clear of the right
    // side while the button is shown.
    description.SetPlace(Place::Fill(0, kHeadHeight, shown ? kButtonSize.x + Theme::kGap : 0,
                                     durability.IsVisible() ? kDurabilityPlace.size.y : 0));
}

}  // namespace brindlecot
