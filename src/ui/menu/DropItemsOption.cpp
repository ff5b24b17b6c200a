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

}  // namespace

DropItemsOption::DropItemsOption() : Column(6) {
    const bool dropAllItems = StoredSettings::kDropAllItems.IsOn();
    SetDropOneItemOn(dropAllItems);

    auto& row = Add<Row>(Place::Height(Theme::kTouchSize));
    auto& tooltipPanel = Add<Picture>(Place::Fill(), "ui_inset");
    tooltipPanel
        .Add<LocalisedText>(Place::Fill(14, 6, 14, 6), "options.drop_items.tooltip", Theme::kText.Sized(17))
        .SetId("options.tooltip");
    tooltipPanel.SetVisible(false);

    row.Add<Button>("options.drop_items_help", Icon{"icon_info"},
                    [&tooltipPanel] { tooltipPanel.SetVisible(!tooltipPanel.IsVisible()); });
    row.Add<Toggle>("options.drop_items", Tr("Lose items on death"), dropAllItems, SetDropOneItemOn);
}

}  // namespace brindlecot
