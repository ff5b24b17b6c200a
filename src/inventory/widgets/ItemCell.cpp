/*
 * Draws one item in a frame, with its count as a child label and a wear bar for used tools. The
 * setters only store state or update the label, and `Draw` paints from that state in layers:
 * frame, item, bar.
 */
#include "inventory/widgets/ItemCell.h"

#include <utility>

#include "core/definitions/ToolBase.h"
#include "engine/graphics/Atlas.h"
#include "engine/widgets/WidgetPainter.h"

namespace brindlecot {
namespace {

constexpr float kItemShare = 0.7f;
constexpr float kPressedItemShare = 0.64f;
constexpr float kFadedAlpha = 0.5f;
constexpr Place kCountPlace = Place::At(Align::BottomRight, {-6, -1}, {56, 30});
constexpr TextStyle kCountStyle{
    .size = 22, .colour = Theme::kWhite, .align = TextAlign::Right, .wrap = false, .outline = Theme::kInk};
constexpr Colour kLackingColour = Colour::Hex(0xc4261a);

constexpr float kWearInset = 12;
constexpr float kWearHeight = 4;
constexpr float kWearEdge = 1.5f;
constexpr float kBadlyWorn = 0.25f;

// Looked up once, at the first outlined draw, so the atlas must hold the sprite by then.
const Sprite& SelectedFrame() {
    static const Sprite& selected = *Atlas::Get("ui_slot_selected");
    return selected;
}

}  // namespace

ItemCell::ItemCell(std::string id)
    : Control(std::move(id)),
      countText(Add<Label>(kCountPlace, Text{}, kCountStyle)),
      frame(Atlas::Get("ui_slot")) {
    SetSize({Theme::kSlotSize, Theme::kSlotSize});
}

void ItemCell::SetFrame(std::string_view spriteName) {
    // A cell without a frame shows no outline either, as `Draw` only swaps one sprite for the
    // other.
    frame = spriteName.empty() ? nullptr : Atlas::Get(spriteName);
}

void ItemCell::SetLacking(bool lacking) {
    TextStyle style = kCountStyle;
    if (lacking) {
        style.colour = kLackingColour;
        style.outline = Theme::kWhite;
    }
    countText.SetStyle(style);
}

void ItemCell::SetCount(int value) {
    if (std::exchange(count, value) != value) countText.SetText(count > 0 ? std::to_string(count) : "");
}

void ItemCell::Draw(WidgetPainter& painter, const Rect& rect) const {
    if (frame) painter.DrawSprite(outline ? SelectedFrame() : *frame, rect);
    if (item->IsEmpty()) return;
    // Scales the longer side to 1 and keeps the proportions: a 32 by 16 sprite becomes 1 by 0.5,
    // and in a cell of 100 it is drawn 70 by 35, or 64 by 32 while pressed.
    const Vec2 shape = item->itemSprite->size / std::max(item->itemSprite->size.x, item->itemSprite->size.y);
    const float length = std::min(rect.w, rect.h) * (IsPressed() ? kPressedItemShare : kItemShare);
    painter.DrawSprite(*item->itemSprite, Rect::Around(rect.Centre(), shape * length),
                       kWhite.WithAlpha(faded ? kFadedAlpha : 1));
    if (metaData > 0) DrawWear(painter, rect);
}

void ItemCell::DrawWear(WidgetPainter& painter, const Rect& rect) const {
    const auto* tool = item->As<ToolBase>();
    // An unused tool, with `metaData` at its full durability, gets no bar, and neither does an
    // item that isn't a tool.
    if (!tool || metaData >= tool->durability) return;
    // For a durability of 200, a `metaData` of 50 gives 0.25, which is still green, and 40 gives
    // 0.2, which is red.
    const float left = metaData / tool->durability;
    const Rect bar{rect.x + kWearInset, rect.Max().y - kWearInset, rect.w - 2 * kWearInset, kWearHeight};
    painter.FillRect(bar.Grown(kWearEdge), Theme::kInk);
    painter.FillRect({bar.x, bar.y, bar.w * left, bar.h}, left < kBadlyWorn ? Theme::kRed : Theme::kGreen);
}

}  // namespace brindlecot
