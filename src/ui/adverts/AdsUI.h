#pragma once

#include <functional>
#include <vector>

#include "core/definitions/ItemAndAmount.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Widgets.h"

namespace brindlecot {

class AdCarousel;
class ItemCell;

/// The advert button of the HUD, which carries the carousel, and the window in which a reward is chosen.
class AdsUI final : public Component {
public:
    /// The button fills `holder`.
    explicit AdsUI(Widget& holder) : holder(holder) {}

    /// An empty offer shows no button.
    void RefreshCarouselItems(std::vector<ItemAndAmount> rewards);

    std::function<void(const ItemAndAmount& reward)> onConfirm;

private:
    void OnCreate() override;
    void BuildWindow();
    void AdButtonPressed();
    void ComfirmationButtonPressed();
    void ItemSelected(const ItemAndAmount& reward, ItemCell& slot);
    void ItemDeselected();

    Widget& holder;
    std::vector<ItemAndAmount> offer;
    Button* adButton = nullptr;
    AdCarousel* carousel = nullptr;
    Dialog* rewardSelectionObject = nullptr;
    Widget* rewardItemGrid = nullptr;
    Label* rewardText = nullptr;
    Label* description = nullptr;
    Button* confirmButton = nullptr;
    Handle<ItemCell> selectedItemSlot;
    ItemAndAmount itemSelected;
};

}  // namespace brindlecot
