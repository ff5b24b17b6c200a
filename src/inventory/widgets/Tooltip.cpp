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
constexpr Place kIconPlace = Place::At(Align::TopLeft, {}, {kHeadHeight - 4, kHeadHeight - 4});
constexpr Place kNamePlace = Place::At(Align::TopRight, {0, -2}, {-kHeadHeight - 6, kHeadHeight});
constexpr Place kDurabilityPlace = Place::At(Align::BottomLeft, {}, {kStretch, 24});

constexpr TextStyle kNameStyle{.size = 24, .align = TextAlign::Left, .markup = true};
constexpr TextStyle kDescriptionStyle{
    .size = 18, .align = TextAlign::Left, .bold = false, .top = true, .markup = true, .minSize = 11};
constexpr TextStyle kDurabilityStyle{
    .size = 17, .colour = Theme::kMuted, .align = TextAlign::Left, .markup = true};

std::string TakeParagraph(std::string_view& text) {
    const std::string_view paragraph = text.substr(0, text.find(kParagraphBreak));
    text.remove_prefix(std::min(text.size(), paragraph.size() + kParagraphBreak.size()));
    return std::string(paragraph);
}

}  // namespace

Tooltip::Tooltip()
    : hint(Add<Label>(Place::Fill(Theme::kPadding), Tr("inventory.hint"), Theme::kCaption)),
      content(Add(Place::Fill(kMargin), "tooltip")),
      icon(content.Add<Picture>(kIconPlace)),
      name(content.Add<Label>(kNamePlace, Text{}, kNameStyle)),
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
    std::string data =
        fmt::format("<b>{}</b>\n\n<color=#000000>{}</color>", EscapeMarkup(LocalisedName(item.itemName)),
                    EscapeMarkup(Localised(item.itemName)));
    if (metaData == 0) return data;
    if (const auto* tool = item.As<ToolBase>()) {
        return data.append(kParagraphBreak)
            .append(EscapeMarkup(Localised("Durability: {0}/{1}", metaData, tool->durability)));
    }
    Log::Warning("Item: {} Has incorrect meta data: {}", item.itemName, metaData);
    return data;
}

void Tooltip::Activate(const ItemBase& item, float metaData) {
    const std::string data = ConstructDataString(item, metaData);
    // The name is the first paragraph and the durability, when there is one, the last: a description may
    // have paragraphs of its own.
    std::string_view rest = data;
    name.SetText(TakeParagraph(rest));
    const bool hasDurability = metaData != 0 && item.As<ToolBase>();
    const std::size_t last = hasDurability ? rest.rfind(kParagraphBreak) : std::string_view::npos;
    description.SetText(std::string(rest.substr(0, last)));
    durability.SetText(
        last == std::string_view::npos ? "" : std::string(rest.substr(last + kParagraphBreak.size())));
    icon.SetSprite(item.itemSprite);
    durability.SetVisible(!durability.GetText().empty());
    SetButtonVisible(false);
    content.SetVisible(true);
    hint.SetVisible(false);
}

void Tooltip::ShowButton(std::function<void()> goToRecipe) {
    button.onClick = std::move(goToRecipe);
    SetButtonVisible(true);
}

void Tooltip::Deactivate() {
    content.SetVisible(false);
    hint.SetVisible(true);
}

void Tooltip::SetButtonVisible(bool shown) {
    button.SetVisible(shown);
    description.SetPlace(Place::Fill(0, kHeadHeight, shown ? kButtonSize.x + Theme::kGap : 0,
                                     durability.IsVisible() ? kDurabilityPlace.size.y : 0));
}

}  // namespace brindlecot
