#pragma once

#include "inventory/window/WindowBlock.h"
#include "transport/BaseItemTransfer.h"

namespace brindlecot {

/// A pipe with a short list of items for each side. A unit leaves by a side that names it if it can, and
/// otherwise only by a side without any filter.
class FilterPipe final : public BaseItemTransfer, public WindowBlock {
public:
    void Init() override;
    void BuildWindow(BlockWindow& window) override;

    /// The empty item clears the entry. It applies from the next tick, and does not wake a stopped pipe.
    void SetFilter(FacingDirect side, std::size_t entry, const ItemBase& item) {
        FilterOf(side)[entry] = item.itemID;
    }

private:
    bool PushOneUnit() override;
    std::vector<int>& FilterOf(FacingDirect side) const { return *filters[static_cast<std::size_t>(side)]; }

    /// The item ids in the save record, by side.
    std::array<std::vector<int>*, kAllSides.size()> filters{};
};

}  // namespace brindlecot
