#pragma once

#include "machines/powered/BlockBreaker.h"

namespace brindlecot {

/// A breaker that can be limited to the blocks of one item.
class BlockBreakerAdv final : public BlockBreaker {
public:
    /// The empty item when there is no filter, or when the saved one no longer exists.
    const ItemBase& GetFilterItem() const;
    /// The empty item clears the filter.
    void SetItem(const ItemBase& item);

    void BuildWindow(BlockWindow& window) override;

private:
    void SetUp() override;
    bool Accepts(const BlockBase& block) const override {
        return *filterID == ItemBase::kEmptyID || *filterID == block.itemID;
    }

    int* filterID = nullptr;
};

}  // namespace brindlecot
