/*
 * Fills a row or column of a window with widgets and ties them to the readings they show. An area
 * is only a pair of pointers, so copies are cheap and all add to the same line. Whatever changes
 * goes through KeepCurrent as a lambda that holds a reference to its widget, so the widget has to
 * live as long as the refreshes run. Where words or looks are costly to set, the lambda remembers
 * in `shown` what it last set and compares before it sets again.
 */
#include "inventory/window/WindowArea.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/graphics/Atlas.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/Widgets.h"
#include "inventory/window/BlockWindow.h"
#include "inventory/window/ChoiceSlot.h"

namespace brindlecot {
namespace {

constexpr Place kSnug = Place::Size(kFit, kFit);
constexpr float kSlotGap = 6;
constexpr Place kCaptionPlace = Place::Size(kFit, 28);
constexpr Place kBarPlace = Place::Size(380, 44);
constexpr Place kBarIconPlace = Place::Size(48, 48);
constexpr Place kNotePlace = Place::Size(600, kFit);
constexpr float kLabelSize = 20;

struct LiquidLook {
    std::string_view spriteName;
    Colour colour;
};

/// In the order of `LiquidType`.
constexpr std::array kLiquidLooks{LiquidLook{"icon_water", Theme::kBlue},
                                  LiquidLook{"icon_lava", Theme::kOrange},
                                  LiquidLook{"icon_no_liquid", Theme::kMuted}};

}  // namespace

WindowArea WindowArea::AddRow(float gap) const {
    return {*window, line->Add<Row>(kSnug, gap)};
}

WindowArea WindowArea::AddColumn(float gap) const {
    return {*window, line->Add<Column>(kSnug, gap)};
}

WindowArea WindowArea::AddSlots(SlotStore& store, Text caption, int columns, SlotStore::Choice choice) const {
    std::vector<int> shown;
    for (int slot = 0; slot < store.GetSize(); ++slot) {
        if (choice.Allows(slot)) shown.push_back(slot);
    }
    // With no slot allowed nothing is added, not even the caption.
    if (shown.empty()) return *this;
    // The grid is no wider than its slots need: 3 allowed slots with 6 columns give 3 columns, and
    // 8 give two rows of 6 and 2.
    auto& grid = AddCaptioned(std::move(caption))
                     .Add<GridLayout>(kSnug, std::min(columns, static_cast<int>(shown.size())),
                                      Vec2{Theme::kSlotSize, Theme::kSlotSize}, kSlotGap);
    // Each slot keeps its number in the store, so its id does not depend on which others are
    // shown.
    for (int slot : shown) window->AddSlotWidget(grid, store, slot);
    return *this;
}

WindowArea WindowArea::AddSlot(SlotStore& store, int slot, Text caption) const {
    // A number outside the store matches none of its slots, so nothing is added.
    return AddSlots(store, std::move(caption), 1, SlotStore::Choice::Only(slot));
}

WindowArea WindowArea::AddChoice(std::string id, std::function<const ItemBase&()> chosen,
                                 std::function<void(const ItemBase&)> choose, Text caption) const {
    // A tap or a drop reaches the slot without passing through KeepCurrent, so the check for a
    // living owner is made here as well. The lambda holds its own copy of the handle.
    const auto chooseWhileOwned = [owner = window->owner, choose = std::move(choose)](const ItemBase& item) {
        if (owner) choose(item);
    };
    auto& slot =
        AddCaptioned(std::move(caption)).Add<ChoiceSlot>(std::move(id), window->hand, chooseWhileOwned);
    // The slot follows `chosen` and not the drop itself, so an item that `choose` ignores does not
    // appear.
    window->KeepCurrent([&slot, chosen = std::move(chosen)] { slot.SetItem(chosen()); });
    return *this;
}

WindowArea WindowArea::AddShownItem(std::string id, std::function<const ItemBase&()> shown,
                                    Text caption) const {
    auto& cell = AddCaptioned(std::move(caption)).Add<ItemCell>(std::move(id));
    cell.SetFrame("ui_inset");
    // The cell keeps a pointer to the item, so `shown` has to give a reference to an item that
    // lives on, not to a temporary.
    window->KeepCurrent([&cell, shown = std::move(shown)] { cell.SetItem(shown()); });
    return *this;
}

WindowArea WindowArea::AddArrow(Reading progress) const {
    return AddFilling("window.progress", "ui_arrow", FillFrom::Left, std::move(progress));
}

WindowArea WindowArea::AddFire(Reading left) const {
    // Filled from the bottom, so the flame sinks as the reading falls: 0.25 leaves the lowest
    // quarter.
    return AddFilling("window.fire", "ui_fire", FillFrom::Bottom, std::move(left));
}

WindowArea WindowArea::AddEnergy(Reading stored, float capacity) const {
    const Gauge gauge = AddGauge("window.energy", std::move(stored), capacity, "BF");
    gauge.SetLook("icon_energy", Theme::kYellow);
    return *this;
}

WindowArea WindowArea::AddLiquid(Reading stored, float capacity, std::function<LiquidType()> liquid) const {
    const Gauge gauge = AddGauge("window.liquid", std::move(stored), capacity, "MB");
    // `shown` starts without a value, which differs from every type, so the first run sets the
    // look whatever the liquid is.
    window->KeepCurrent([gauge, liquid = std::move(liquid), shown = std::optional<LiquidType>()]() mutable {
        const LiquidType type = liquid();
        if (std::exchange(shown, type) == type) return;
        // The type is used as an index, and at() throws for one beyond the table, so a new liquid
        // needs its entry there.
        const LiquidLook& look = kLiquidLooks.at(static_cast<std::size_t>(type));
        gauge.SetLook(look.spriteName, look.colour);
    });
    return *this;
}

WindowArea WindowArea::AddBar(std::string id, std::string_view spriteName, Colour colour, Reading stored,
                              float capacity) const {
    // With no unit the words read like 30/100.
    AddGauge(std::move(id), std::move(stored), capacity, "").SetLook(spriteName, colour);
    return *this;
}

WindowArea WindowArea::AddLabel(Text text, float width) const {
    line->Add<Label>(Place::Size(width, kBarPlace.size.y), std::move(text), Theme::kText.Sized(kLabelSize));
    return *this;
}

WindowArea WindowArea::AddNote(Text text) const {
    line->Add<Label>(kNotePlace, std::move(text), Theme::kCaption);
    return *this;
}

WindowArea WindowArea::AddLiveNote(std::string id, std::function<const ItemBase&()> about,
                                   std::function<std::string()> compose) const {
    auto& note = line->Add<Label>(kNotePlace, Text{}, Theme::kCaption);
    note.SetId(std::move(id));
    using ItemInLanguage = std::pair<const ItemBase*, int>;
    // The text is composed again only for another item address or language version. `compose`
    // should therefore depend on nothing else, as other changes would not be seen.
    window->KeepCurrent([&note, about = std::move(about), compose = std::move(compose),
                         shown = std::optional<ItemInLanguage>()]() mutable {
        const ItemInLanguage now{&about(), GetEngine().GetWidgets().GetLanguageVersion()};
        if (std::exchange(shown, now) != now) note.SetText(compose());
    });
    return *this;
}

// Without a caption the content goes straight into the line. With one it stands in a column
// without gaps, which in a row also ends in an empty strip of 28. A content 80 high then makes a
// column of 136, whose middle at 68 is also the middle of the content, 28 + 40.
Widget& WindowArea::AddCaptioned(Text caption) const {
    if (caption.Resolve().empty()) return *line;
    auto& column = line->Add<Column>(kSnug, 0.0f);
    column.Add<Label>(kCaptionPlace, std::move(caption), Theme::kCaption);
    Widget& content = column.Add(kSnug);
    // As much room below as above keeps the content in line with the rest of a row.
    if (dynamic_cast<Row*>(line)) column.Add(kCaptionPlace);
    return content;
}

WindowArea WindowArea::AddFilling(const char* id, const std::string& spriteName, FillFrom from,
                                  Reading share) const {
    // Both sprites are needed, such as ui_arrow and ui_arrow_empty. The empty one stays whole
    // behind, while its child, the full one, is filled to the share. The full one gives the size.
    const Sprite* full = Atlas::Get(spriteName);
    const Vec2 size = full->GetSizeInUnits();
    auto& filling = line->Add<Picture>(Place::Size(size.x, size.y), spriteName + "_empty").Add<Picture>(full);
    filling.SetId(id);
    window->KeepCurrent([&filling, from, share = std::move(share)] { filling.SetFill(share(), from); });
    return *this;
}

WindowArea::Gauge WindowArea::AddGauge(std::string id, Reading stored, float capacity,
                                       const char* unit) const {
    auto& row = line->Add<Row>(kSnug);
    auto& icon = row.Add<Picture>(kBarIconPlace);
    auto& bar = row.Add<ProgressBar>(kBarPlace, std::move(id));
    // `unit` is kept as a bare pointer, so it has to outlive the window, as a string literal does.
    window->KeepCurrent(
        [&bar, stored = std::move(stored), capacity, unit, shown = std::optional<long long>()]() mutable {
            const float amount = stored();
            // A capacity of 0 gives an empty bar instead of a division by zero. The bar moves with
            // the exact amount: 119.5 of 500 fills 0.239 of it, while the words say 120/500.
            bar.SetValue(capacity > 0 ? amount / capacity : 0);
            // The words change a unit at a time, so most frames of a cycle leave them as they are.
            if (const long long rounded = std::llround(amount); std::exchange(shown, rounded) != rounded)
                bar.SetText(fmt::format("{}/{:.7g}{}", rounded, capacity, unit));
        });
    return {icon, bar};
}

// Const because it changes the widgets and not the gauge: the lambda in AddLiquid calls it on a
// const copy.
void WindowArea::Gauge::SetLook(std::string_view spriteName, Colour colour) const {
    icon.SetSprite(spriteName);
    bar.SetColour(colour);
}

}  // namespace brindlecot
