#pragma once

#include <functional>

#include "engine/text/Text.h"
#include "engine/widgets/Picture.h"
#include "inventory/SlotStore.h"

namespace brindlecot {

class BlockWindow;
class ProgressBar;

/// A row or column of a window, to which each call adds one thing at the end. The readings are asked in
/// every frame, and never once the window is closed or its owner gone; what they show changes only when they
/// give something new.
///
///     WindowArea work = window.GetBody().AddRow();
///     work.AddColumn().AddSlot(inputs, 0, Tr("Input")).AddFire([this] { return fire.GetShareLeft(); });
///     work.AddArrow([this] { return GetCycle().GetProgress(); }).AddSlots(outputs, Tr("Output"), 2);
///     window.GetBody().AddEnergy([this] { return energy.GetStored(); }, energy.GetCapacity());
///
/// Slots have the ids "window.0", "window.1"..., counting on from store to store in the order in which the
/// stores are first shown.
class WindowArea {
public:
    using Reading = std::function<float()>;

    WindowArea(BlockWindow& window, Widget& line) : window(&window), line(&line) {}

    /// These give the new line; all the others give this one again.
    WindowArea AddRow(float gap = Theme::kGap) const;
    WindowArea AddColumn(float gap = Theme::kGap) const;

    /// The slots of the store that `choice` allows, as a grid under an optional caption.
    WindowArea AddSlots(SlotStore& store, Text caption = {}, int columns = 6,
                        SlotStore::Choice choice = SlotStore::kAnySlot) const;
    WindowArea AddSlot(SlotStore& store, int slot, Text caption = {}) const;

    /// A slot that shows what `chosen` gives and never takes a stack, as for a filter or a blueprint.
    /// `choose` gets the item of a stack dropped on it, which it may ignore, and the empty item at a tap.
    WindowArea AddChoice(std::string id, std::function<const ItemBase&()> chosen,
                         std::function<void(const ItemBase&)> choose, Text caption = {}) const;
    /// A cell that only shows the item that `shown` gives, as it changes.
    WindowArea AddShownItem(std::string id, std::function<const ItemBase&()> shown, Text caption) const;

    /// "window.progress": from 0 to 1.
    WindowArea AddArrow(Reading progress) const;
    /// "window.fire": 1 when freshly lit, 0 when out.
    WindowArea AddFire(Reading left) const;
    /// "window.energy": reads like 120/500BF. Halves are rounded up, here and in the other bars.
    WindowArea AddEnergy(Reading stored, float capacity) const;
    /// "window.liquid": reads like 250/4000MB, in the liquid's colour.
    WindowArea AddLiquid(Reading stored, float capacity, std::function<LiquidType()> liquid) const;
    /// Any other amount, beside a sprite.
    WindowArea AddBar(std::string id, std::string_view spriteName, Colour colour, Reading stored,
                      float capacity) const;

    /// One line of words in a box of that width.
    WindowArea AddLabel(Text text, float width = 160) const;
    /// Small print across the window.
    WindowArea AddNote(Text text) const;
    WindowArea AddDescription(const ItemBase& item) const { return AddNote(Tr(item.itemName)); }
    /// Small print across the window that says what `compose` says of the item that `about` gives. It is
    /// composed anew when that item or the language changes.
    WindowArea AddLiveNote(std::string id, std::function<const ItemBase&()> about,
                           std::function<std::string()> compose) const;

    /// For widgets of any other kind.
    Widget& GetWidget() const { return *line; }

private:
    struct Gauge {
        void SetLook(std::string_view spriteName, Colour colour) const;

        Picture& icon;
        ProgressBar& bar;
    };

    Widget& AddCaptioned(Text caption) const;
    WindowArea AddFilling(const char* id, const std::string& spriteName, FillFrom from, Reading share) const;
    Gauge AddGauge(std::string id, Reading stored, float capacity, const char* unit) const;

    BlockWindow* window;
    Widget* line;
};

}  // namespace brindlecot
