/*
 * Pulls units out of the neighbours, with a timer for each side, and leaves pushing to the base
 * pipe. A pull timer stops at the first unit it cannot get; a neighbour's new item, space in this
 * pipe or a new neighbour can start it again.
 */
#include "transport/ExportPipe.h"

namespace brindlecot {

bool ExportPipe::AddItem(const ItemBase& item, FacingDirect sourceDirction, float metaData) {
    if (!BaseItemTransfer::AddItem(item, sourceDirction, metaData)) return false;
    // Comes after the unit is stored, so that whoever hears of it can find it here.
    ItemAddedToSelf();
    return true;
}

void ExportPipe::SetupInputs() {
    BaseItemTransfer::SetupInputs();
    for (FacingDirect side : kAllSides) {
        if (IIntemOutput* source = outputs.At(*this, side)) source->AddOutput(*this, side);
    }
    AttmeptToPull();
}

void ExportPipe::HasSpace() {
    BaseItemTransfer::HasSpace();
    AttmeptToPull();
}

void ExportPipe::AttmeptToPull() {
    for (FacingDirect side : kAllSides) StartPulling(side);
}

void ExportPipe::StartPulling(FacingDirect side) {
    if (pulls.IsPulling(side)) return;
    const IIntemOutput* source = outputs.At(*this, side);
    if (!source || !PullsFrom(side) || source->IsEmpty()) return;
    pulls.Start(*this, side, GetPullTimer(side), GetTickRate(), [this, side] { PullOnTick(side); });
}

void ExportPipe::PullOnTick(FacingDirect side) {
    for (int moved = 0; moved < GetDefinition().transferRate; ++moved) {
        if (!PullOneUnit(side)) return pulls.Stop(*this, side, GetPullTimer(side));
    }
}

bool ExportPipe::PullOneUnit(FacingDirect side) {
    IIntemOutput* source = outputs.At(*this, side);
    if (!source || !PullsFrom(side)) return false;

    // By value: taking the last unit empties the source's slot.
    for (const ItemAndAmount stack : source->GetItems()) {
        // Room is checked before the unit is taken, because after TakeItem the source no longer
        // has it.
        if (stack.IsEmpty() || IsFullWithItem(stack.item->itemID, stack.metaData)) continue;
        if (!source->TakeItem(*stack.item, stack.metaData)) continue;
        if (!IsDestroyed()) return AddItem(*stack.item, side, stack.metaData);
        // The source was a breaker that faced this pipe and was only waiting for room.
        Drop({stack.item, 1, stack.metaData});
        // The pipe is gone, so it must not take the remaining stacks.
        break;
    }
    return false;
}

}  // namespace brindlecot
