#pragma once

#include <string>
#include <vector>

#include "core/definitions/ItemAndAmount.h"

namespace brindlecot {

/// The advert rewards on offer once some chapters are complete. Of those that qualify, the last is used.
struct AdItemBracket {
    int itemLine = 0;
    int numOfItemsToShow = 0;
    int numOfAltItemToShow = 0;
    std::vector<ItemAndAmount> mainRewardItems;
    std::vector<ItemAndAmount> altRewardItems;
    std::vector<std::string> chapterCompletedRequired;
};

}  // namespace brindlecot
