#pragma once

#include "core/definitions/ItemBase.h"

namespace brindlecot {

/// A stack, a recipe's line, or an entry of a weighted list. The default is the empty entry of a block store.
struct ItemAndAmount {
    bool IsEmpty() const { return item->IsEmpty(); }

    /// Whether units of this item and metaData belong on this stack.
    bool Matches(const ItemBase& other, float otherMetaData) const {
        return item->itemID == other.itemID && metaData == otherMetaData;
    }

    bool operator==(const ItemAndAmount&) const = default;

    const ItemBase* item = &ItemBase::Empty();  ///< Never null.
    int amount = -1;  ///< Units; in a weighted list, N stands for a chance of 1 in N.
    float metaData = -1;
};

}  // namespace brindlecot
