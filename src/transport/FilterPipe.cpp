/*
 * Sends stored units out by matching their item ids against a list of ids for each side. The lists
 * live in the block's save record, and Init points `filters` at them. The window writes to them
 * through SetFilter and PushOneUnit reads them afresh, so Init must have run before either.
 */
#include "transport/FilterPipe.h"

#include "core/DataManager.h"
#include "core/definitions/FilterPipeBase.h"
#include "inventory/window/BlockWindow.h"

namespace brindlecot {

namespace {

struct FilterRow {
    FacingDirect side;
    const char* caption;
};

constexpr FilterRow kRows[] = {{FacingDirect::UP, "Up"},       {FacingDirect::DOWN, "Down"},
                               {FacingDirect::LEFT, "Left"},   {FacingDirect::RIGHT, "Right"},
                               {FacingDirect::FRONT, "Front"}, {FacingDirect::BACK, "Behind"}};
constexpr float kRowGap = 6;

}  // namespace

void FilterPipe::Init() {
    SavedFilters& saved = OwnRecord(&SavableBlocks::filterPipeDictionary);
    const auto slotsPerFilter = static_cast<std::size_t>(GetBlock().As<FilterPipeBase>()->slotsPerFilter);
    for (std::size_t side = 0; side < filters.size(); ++side) {
        filters[side] = &saved[static_cast<FacingDirect>(side)];
        // A list that is too short gains empty entries, and one that is too long loses its last
        // ones.
        filters[side]->resize(slotsPerFilter, ItemBase::kEmptyID);
        for (int& itemID : *filters[side]) itemID = GetData().ItemOrEmpty(itemID).itemID;
    }
    BaseItemTransfer::Init();
}

void FilterPipe::BuildWindow(BlockWindow& window) {
    const WindowArea rows = window.GetBody().AddColumn(kRowGap);
    for (const auto& [side, caption] : kRows) {
        const WindowArea row = rows.AddRow(kRowGap).AddLabel(Tr(caption));
        for (std::size_t entry = 0; entry < FilterOf(side).size(); ++entry) {
            row.AddChoice(
                fmt::format("filter.{}.{}", EnumName(side), entry),
                [this, side, entry]() -> const ItemBase& {
                    return GetData().ItemOrEmpty(FilterOf(side)[entry]);
                },
                [this, side, entry](const ItemBase& item) { SetFilter(side, entry, item); });
        }
    }
    window.GetBody().AddNote(Tr("filter.note"));
}

bool FilterPipe::PushOneUnit() {
    const auto pushWhere = [this](auto admits) {
        return std::ranges::any_of(kAllSides, [&](FacingDirect side) {
            return PushTo(side, [&](int slot) {
                // A unit does not go back to the side it came from, even if that side names it.
                return SourceOf(slot) != side && admits(FilterOf(side), storedItems[slot].item->itemID);
            });
        });
    };
    // The naming sides are all tried before the unfiltered ones. If UP lists item 7 and LEFT lists
    // nothing, a 7 goes up; if it cannot, the second pass offers it to LEFT. A side that lists
    // just item 9 is not offered the 7 in either pass.
    return pushWhere([](const std::vector<int>& filter, int itemID) {
               return std::ranges::count(filter, itemID) > 0;
           }) ||
           pushWhere([](const std::vector<int>& filter, int) {
               return std::ranges::count(filter, ItemBase::kEmptyID) == std::ssize(filter);
           });
}

}  // namespace brindlecot
