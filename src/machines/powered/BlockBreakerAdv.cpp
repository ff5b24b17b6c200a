/*
 * Keeps the breaker's item filter in its record, through a pointer that SetUp fills.
 */
#include "machines/powered/BlockBreakerAdv.h"

#include "core/DataManager.h"
#include "machines/MachineWindow.h"

namespace brindlecot {

void BlockBreakerAdv::SetUp() {
    BlockBreaker::SetUp();
    filterID = &OwnRecord(&SavableBlocks::intBlockDictionary, ItemBase::kEmptyID);
}

const ItemBase& BlockBreakerAdv::GetFilterItem() const {
    return GetData().ItemOrEmpty(*filterID);
}

void BlockBreakerAdv::SetItem(const ItemBase& item) {
    *filterID = item.itemID;
    // The new filter may admit a block that is already standing there, without any change in the
    // cell.
    CheckIfShouldProcess();
}

void BlockBreakerAdv::BuildWindow(BlockWindow& window) {
    MachineWindow::Build(window, *this);
}

}  // namespace brindlecot
