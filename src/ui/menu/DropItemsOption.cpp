/*
 * Lays out a help button and a switch in one row, with a tooltip below that the help button shows
 * or hides. The switch starts from the stored setting, and each change goes through
 * SetDropOneItemOn, which writes and saves it.
 */
#include "ui/menu/DropItemsOption.h"

#include "core/StoredSettings.h"
#include "core/text/LocalisedText.h"
#include "engine/widgets/Widgets.h"

namespace brindlecot {
namespace {

void SetDropOneItemOn(bool on) {
    StoredSettings::kDropAllItems.SetOn(on);
    StoredSettings::Save();
}

Widget& AddTooltip(Column& column) {
    auto& panel = column.Add<Picture>(Place::Fill(), "ui_inset");
    panel.Add<LocalisedText>(Place::Fill(14, 6, 14, 6), "options.drop_items.tooltip", Theme::kText.Sized(17))
        .SetId("options.tooltip");
    panel.SetVisible(false);
    return panel;
}

/// The help button, which shows and hides the tooltip, and after it the switch.
Toggle& AddSwitchAndHelp(Row& row, Widget& tooltip) {
    row.Add<Button>("options.drop_items_help", Icon{"icon_info"},
                    [&tooltip] { tooltip.SetVisible(!tooltip.IsVisible()); });
    return row.Add<Toggle>("options.drop_items", Tr("Lose items on death"),
                           StoredSettings::kDropAllItems.IsOn(), SetDropOneItemOn);
}

}  // namespace

// The order matters: row must be declared before toggle, which is built inside it, and the tooltip
// is added after the row and so lies below it.
DropItemsOption::DropItemsOption()
    : Column(6),
      row(Add<Row>(Place::Height(Theme::kTouchSize))),
      toggle(AddSwitchAndHelp(row, AddTooltip(*this))) {
    // Writes back the value just read, so the setting is stored even if the switch is never
    // touched.
    SetDropOneItemOn(toggle.IsOn());
}

void DropItemsOption::Update(float /*seconds*/) {
    row.SetReversed(toggle.GetCaption()->IsRightToLeft());
}

}  // namespace brindlecot
